#pragma once

namespace tide {

class Text;
class Worker;

/// Writes a peddler's sales and eloquence limits, and the shares of coins and experience they add to a sale, as the
/// posting panel and the posting list both show them.
void ShowPeddlerValues(const Worker& worker, Text& sell, Text& eq, Text& sellEffect, Text& eqEffect);

}  // namespace tide
