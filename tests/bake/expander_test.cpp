/*
 * Runs small part files and one written form through Expander and compares the plain markup that
 * comes out with an exact string. The cases share the same parts, so a change to one part can
 * shift several expected results. Forms that cannot be expanded must throw Mistake.
 */
#include "bake/documents/expander.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

/// On one line and with single quotes.
std::string Expanded(const std::string& xml) {
    const std::pair<std::string, std::string> files[] = {
        {"Parts/Button.xml",
         "<Part style='main' side='10' width='${side*2}' face='gold' text=''><preset if='style=video|ad' face='green'/>"
         "<Button face='${face}' size='${width} ${side}' hint='${text}'><With.Fade to='1' in='2'/>"
         "<Text if='text' text='${text}'/><Dots unless='text'/></Button></Part>"},
        {"Parts/Frame.xml",
         "<Part required='title'><Node title='${title}'><Body><Slot/></Body>"
         "<Slot name='foot'><Line/></Slot></Node></Part>"},
        {"Parts/Dialog.xml", "<Part><Frame title='Ask'><Ask/></Frame></Part>"},
        {"Prefab/Crab.xml", "<Node name='crab'><Claw/></Node>"},
        {"UI/Test.xml", xml},
    };
    Expander expander;
    for (const auto& [path, text] : files) {
        const Source source = Source::From(path, text);
        expander.Add(source.location, Element::Parse(source));
    }
    std::string text = expander.Expand("UI/Test").Write();
    // Line breaks of the layout go, but one inside a value survives because it is written as
    // &#10;, as the last case shows.
    std::erase(text, '\n');
    std::ranges::replace(text, '"', '\'');
    return text;
}

TEST(Expander, MakesThePlainForm) {
    // Button doubles side for its width: 10 gives size 20 10, and 4 gives 8 4. A face from the
    // caller beats the preset, and name or size, being no parameters, land on the root. A hint
    // computed as empty vanishes, while a written hint='' stays. In the Repeat case row runs 1, 2
    // and i runs 0, 1, so b1 gets -(2+1)/2 = -1.5.
    const std::pair<std::string, std::string> cases[] = {
        {"<Button/>", "<Button face='gold' size='20 10'><With.Fade to='1' in='2'/><Dots/></Button>"},
        {"<Button style='ad' side='4' text='Go' name='B'/>",
         "<Button face='green' size='8 4' hint='Go' name='B'><With.Fade to='1' in='2'/><Text text='Go'/></Button>"},
        {"<Button style='ad' face='red' size='1 1'><With.Fade to='0'/><With.Button off='1'/><Icon/></Button>",
         "<Button face='red' size='1 1' off='1'><With.Fade to='0' in='2'/><Dots/><Icon/></Button>"},
        {"<Frame title='T'><A/><With.X/><item/></Frame>",
         "<Node title='T'><Body><A/></Body><Line/><With.X/><item/></Node>"},
        {"<Dialog title='Sure'><A/><B slot='foot'/></Dialog>", "<Node title='Sure'><Body><Ask/><A/></Body><B/></Node>"},
        {"<Include location='Prefab/Crab' name='boss'><Hat/></Include>", "<Node name='boss'><Claw/><Hat/></Node>"},
        {"<N><Repeat each='a b' from='1' index='row'><Repeat count='2'><C n='${item}${i}' y='${-(row+i)/2}'/>"
         "</Repeat></Repeat></N>",
         "<N><C n='a0' y='-0.5'/><C n='a1' y='-1'/><C n='b0' y='-1'/><C n='b1' y='-1.5'/></N>"},
        {"<Text text='&lt;b&gt;&#10;' hint=''/>", "<Text text='&#60;b&#62;&#10;' hint=''/>"},
    };
    for (const auto& [written, plain] : cases) EXPECT_EQ(Expanded(written), plain);
    // Frame lacks its required title, and side*2 needs a number.
    EXPECT_THROW(Expanded("<Frame/>"), Mistake);
    EXPECT_THROW(Expanded("<Button side='wide'/>"), Mistake);
}

}  // namespace
}  // namespace tide
