/*
 * Resolves the paths of a doll's layers once, so that later changes go straight to the layers. It
 * keeps references and pointers into the screen's own tree, so those layers must stay in place as
 * long as the doll is used.
 */
#include "scene/doll.h"

namespace quillora {

using enum SlotMode;

// A path the artwork lacks throws ArtworkError here. `numbered` gathers sibling layers, such as
// body.tops.dress_1 to dress_6, while `with_frames` returns one layer after checking its frames.
// The accessories sit directly in the body, with no layer of their own around them, hence the
// null.
Doll::Doll(Layer& screen, const CharacterProfile& profile)
    : body(screen.at("body.body")),
      head(screen.at("body.head")),
      hair(screen.at("body.hair")),
      bang(screen.at("body.bang")),
      hair_styles(screen.numbered("body.hair.hair", 6)),
      bang_styles(screen.numbered("body.bang.hair", 6)),
      hair_hl(screen.with_frames("body.hair_hl", 6)),
      bang_hl(screen.with_frames("body.bang_hl", 6)),
      eye01(screen.at("body.eyes.eye01")),
      eye02(screen.at("body.eyes.eye02")),
      eyeshadow01(screen.at("body.eyes.eyeshadow01")),
      eyeshadow02(screen.at("body.eyes.eyeshadow02")),
      eyebrows(screen.at("body.eyebrows")),
      lips(screen.with_frames("body.lips", 5)),
      teeth(screen.with_frames("body.teeth", 5)),
      pant(screen.at("body.pant")),
      pant_1(screen.at("body.pant_1")),
      tops{exclusive, &screen.at("body.tops"), screen.numbered("body.tops.dress", 6)},
      bottoms{exclusive_except_layerable, &screen.at("body.bottoms"),
              screen.numbered("body.bottoms.dress", 6), profile.layerable_bottoms},
      dress_3{exclusive, &screen.at("body.dress_3"), screen.numbered("body.dress_3.dress", 6)},
      shoes{exclusive, &screen.at("body.shoes"), screen.numbered("body.shoes.shoes", 6)},
      socks{additive, &screen.at("body.socks"), screen.numbered("body.socks.socks", 4)},
      accs{additive, nullptr, screen.numbered("body.accs", 6)} {}

}  // namespace quillora
