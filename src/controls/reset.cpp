/*
 * Puts the doll back to her starting look: `del_2` empties the wardrobe slots, then `del_1`
 * restores the default hair, lips and tints of her profile.
 */
#include "scene/dress_up_screen.h"

namespace quillora {

void DressUpScreen::main_del() { del_1(); }

void DressUpScreen::del_1() {
  del_2();
  // Has to follow `del_2`, which hides the camisole.
  doll.pant.visible = true;

  hair(1);
  hair(7);
  lips(1);

  const DefaultTones& tones = profile.tones;
  doll.body.tint = doll.head.tint = tones.skin;
  doll.hair.tint = doll.bang.tint = tones.hair;
  doll.hair_hl.tint = doll.bang_hl.tint = tones.highlight;
  doll.lips.tint = tones.lips;
  doll.eye01.tint = doll.eye02.tint = tones.irises;
  doll.eyeshadow01.tint = doll.eyeshadow02.tint = tones.eyeshadow;
  doll.eyebrows.tint = tones.eyebrows;
}

void DressUpScreen::del_2() {
  for (WardrobeSlot* slot : doll.slots()) slot->take_all_off();
  doll.pant.visible = false;
}

}  // namespace quillora
