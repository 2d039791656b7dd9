#pragma once

namespace tide {

class Image;
class Text;
class UISprite;
class Worker;

/// Shows who a worker is, as the posting panel and the posting and gathering lists show it: the portrait in its
/// rarity's frame, the name, the level and what the skill does.
void ShowWorkerFace(const Worker& worker, Image& portrait, UISprite& frame, Text& name, Text& level, Text& skill);

}  // namespace tide
