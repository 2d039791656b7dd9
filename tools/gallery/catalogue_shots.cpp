/*
 * Draws contact sheets of the sprites that the configuration tables name, for comparison by eye.
 * Each shot gathers paths from the table rows and passes them to ShowSheet, which builds one grid
 * from a template string. No game is started here, so each shot loads the tables itself before it
 * reads the rows.
 */
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/config/guide_tables.h"
#include "data/config/object_tables.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "gallery/shot.h"
#include "support/tables.h"

namespace tide {
namespace {

/// Lays the sprites out on sand, each once, so that they can be compared.
void ShowSheet(Player& player, const std::vector<std::string>& sprites) {
    std::set<std::string> shown;
    std::string cells;
    for (const std::string& sprite : sprites) {
        // A path that ends in a slash is a folder whose row names no icon, so it is skipped. Rows
        // may share an icon: insert reports true only the first time, so three rows with one icon
        // give one cell.
        if (!sprite.ends_with('/') && shown.insert(sprite).second) cells += fmt::format("<Image sprite='{}'/>", sprite);
    }
    Template::Parse(fmt::format("<Canvas><With.CanvasScaler/><Image anchor='fill' color='#f9e7b8'>"
                                "<With.GridLayout cell='104 104' gap='4 12' columns='10'/>{}</Image></Canvas>",
                                cells))
        ->Instantiate();
    // Runs one frame with the new sheet in place.
    player.Step();
}

void ShowIcons(Player& player) {
    LoadTables();
    std::vector<std::string> sprites;
    for (const CfgObjectTable& object : CfgObject::Rows()) sprites.push_back(kObjectIcons + object.Icon);
    for (const CfgItemTable& item : CfgItem::Rows()) sprites.push_back(kObjectIcons + item.Icon);
    for (const CfgUnlockTable& unlock : CfgUnlock::Rows())
        sprites.push_back("UITexture/IconFunctionUnlock/" + unlock.Icon);
    ShowSheet(player, sprites);
}

void ShowPiles(Player& player) {
    LoadTables();
    std::vector<std::string> sprites;
    for (const CfgObjectTable& object : CfgObject::Rows()) sprites.push_back(kObjectIcons + object.SellIconL);
    ShowSheet(player, sprites);
}

GALLERY_SHOT("catalogue_icons", ShowIcons, {.scene = ""});
GALLERY_SHOT("catalogue_piles", ShowPiles, {.scene = ""});

}  // namespace
}  // namespace tide
