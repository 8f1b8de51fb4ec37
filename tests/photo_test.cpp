#include "support.h"

namespace quillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Photo : testing::Test, HeadlessGame {
  Photo() { play("start main_buttons.ok"); }
};

TEST_F(Photo, HasTheSameSizeWhateverTheWindows) {
  stage.set_scale(1.37);
  EXPECT_EQ(changed_by(*this, "main_buttons.photo"), "");
  EXPECT_THAT(files.names, ElementsAre("Vannet.jpg"));
  EXPECT_TRUE(is_photo_of(files.latest, bare_screen(*this)));
  EXPECT_THAT(files.waiting, IsEmpty());
}

TEST_F(Photo, EachWaitsForItsOwnAnswerEvenAfterItsScreenIsGone) {
  files.granted = false;
  const Bitmap first = bare_screen(*this);
  play("main_buttons.photo body.tops.dress_1 main_buttons.photo a1 start main_buttons.ok");
  const Bitmap third = bare_screen(*this);
  play("main_buttons.photo a2");
  EXPECT_THAT(files.names, IsEmpty());

  files.answer(2, true);
  EXPECT_TRUE(is_photo_of(files.latest, third));
  files.answer(1, false);
  files.answer(0, true);
  EXPECT_TRUE(is_photo_of(files.latest, first));
  EXPECT_THAT(files.names, ElementsAre("Brisel.jpg", "Vannet.jpg"));
}

TEST_F(Photo, AFailedRequestChangesNothingAndMayStillBeAnswered) {
  files.granted = false;
  files.requests_fail = true;
  EXPECT_EQ(changed_by(*this, "main_buttons.photo"), "");
  EXPECT_THAT(files.names, IsEmpty());
  files.answer(0, true);
  EXPECT_THAT(files.names, ElementsAre("Vannet.jpg"));
}

}  // namespace
}  // namespace quillora
