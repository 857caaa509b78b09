/*
 * Draws small worlds into a 720 × 1280 software screen and compares chosen pixels with the colours
 * expected there. Most tests use the fixture's camera, where world (x, y) lands at (360 + 100x,
 * 640 - 100y); the mesh test sets up a slanted camera and asks it for screen points. A test builds
 * its objects, draws, then probes, and has to draw again after a change before probing it. The
 * last two tests go through saveScreenshot instead and read the PNG back from disk.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/data/file_asset_source.h"
#include "platform/ads/ad_service.h"
#include "platform/data/registry.h"
#include "platform/render/button.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "tests/render/render_fixture.h"

namespace engine::test {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1},
    kWhite{1, 1, 1, 1};

// The process id keeps test processes running side by side from sharing a file. Names must differ
// within one process, and the caller removes the file.
std::filesystem::path scratch(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("minigames-shot-" + std::to_string(::getpid()) + "-" + name);
}

TEST(Screenshot, ShapesLandWhereTheCameraPutsThem) {
  World w;
  addCamera2D(w);
  addSprite(w, "Square", Shape::Rect, {-2, 3}, {1, 1}, kRed);        // screen (160, 340), 100 px
  addSprite(w, "Ball", Shape::Circle, {2, 3}, {2, 2}, kGreen);       // (560, 340), radius 100
  addSprite(w, "Spike", Shape::Triangle, {0, -3}, {2, 2}, kYellow);  // (360, 940), apex up
  addSprite(w, "Drop", Shape::Triangle, {-2, -3}, {2, 2}, kBlue)->flipY = true;  // apex down
  auto* poly = addSprite(w, "Ell", Shape::Polygon, {2, -1}, {1, 1}, kWhite);
  poly->points = {{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}};  // an L, concave
  addSprite(w, "Ghost", Shape::Rect, {0, 0}, {3, 3}, kRed)->visible = false;
  // The sprite itself stays visible and active, so its parent's state alone must keep it out of
  // the frame.
  GameObject* hiddenParent = w.createObject("Hidden");
  hiddenParent->setActive(false);
  addSprite(w, "UnderHidden", Shape::Rect, {0, 1}, {1, 1}, kRed)
      ->gameObject()
      .setParent(hiddenParent);

  ScreenCapture shot;
  ASSERT_TRUE(shot.valid());
  shot.draw(w);
  struct Probe {
    const char* what;
    int x, y;
    Color colour;
  };
  // Probes sit just inside or outside an edge. The square spans x 110 to 210, so 112 is in and 215
  // is out. At (90, 90) from the ball's centre the distance is about 127, beyond its radius of
  // 100. The spike runs from y 840 to 1040, and at 850 it is only 5 px wide to either side. The
  // notch probe is the polygon's local point (0.8, 0.8), the foot (0.8, 0.2).
  const Probe probes[] = {
      {"square centre", 160, 340, kRed},
      {"square inside its corner", 112, 292, kRed},
      {"just right of the square", 215, 340, kBackground},
      {"ball centre", 560, 340, kGreen},
      {"ball near its edge", 560 + 95, 340, kGreen},
      {"ball's box corner is outside the ball", 560 + 90, 340 + 90, kBackground},
      {"spike near its apex", 360, 850, kYellow},
      {"spike base", 300, 1030, kYellow},
      {"beside the spike's apex", 290, 850, kBackground},
      {"flipped drop near its point (below)", 160, 1030, kBlue},
      {"flipped drop's upper corner", 70, 850, kBlue},
      {"flipped drop's lower corner is empty", 70, 1030, kBackground},
      {"L: foot", 640, 720, kWhite},
      {"L: upright", 580, 660, kWhite},
      {"L: notch is empty", 640, 660, kBackground},
      {"invisible and hidden sprites are not drawn", 360, 640, kBackground},
      {"a sprite under a hidden parent is not drawn", 360, 540, kBackground},
  };
  for (const auto& p : probes) {
    Color32 got = shot.pixel(p.x, p.y);
    EXPECT_TRUE(near(got, p.colour))
        << p.what << " at (" << p.x << ", " << p.y << ") is " << describe(got);
  }
}

TEST(Screenshot, SortingOrderThenDepthThenHierarchyDecideWhatIsOnTop) {
  World w;
  addCamera2D(w);
  addSprite(w, "Front", Shape::Rect, {0, 0}, {2, 2}, kBlue)->sortingOrder = 1;
  addSprite(w, "Back", Shape::Rect, {0.5f, 0}, {2, 2}, kYellow);  // later, but lower order
  addSprite(w, "Far", Shape::Rect, {-3, 0}, {2, 2}, kGreen);
  // This variable hides the near() helper for the rest of the test. EXPECT_PIXEL still works, as
  // it calls near() from inside pixelIs.
  auto* near = addSprite(w, "Near", Shape::Rect, {-2.5f, 0}, {2, 2}, kRed);
  near->gameObject().setPosition({-2.5f, 0, -1});  // nearer the camera, drawn over Far
  addSprite(w, "First", Shape::Rect, {3, 3}, {2, 2}, kGreen);
  addSprite(w, "Second", Shape::Rect, {3.5f, 3}, {2, 2},
            kWhite);  // same order and depth: later on top
  ScreenCapture shot;
  shot.draw(w);
  // Front spans x 260 to 460 and Back 310 to 510, so both cover 400 while 480 belongs to Back
  // alone.
  EXPECT_PIXEL(shot, 400, 640, kBlue);
  EXPECT_PIXEL(shot, 480, 640, kYellow);
  // Far ends at x 160 and Near starts at 10, so both cover 80. In the same way First and Second
  // both cover 680.
  EXPECT_PIXEL(shot, 80, 640, kRed);
  EXPECT_PIXEL(shot, 680, 340, kWhite);
}

TEST(Screenshot, PicturesAreMappedTintedAndFlipped) {
  // An 8 × 8 picture in quarters: red and green on top, blue and white below.
  // (SDL's software renderer maps 2 × 2 textures wrongly; real pictures are larger.)
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(s);
  const Uint32 px[4] = {
      SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
      SDL_MapRGBA(s->format, 0, 0, 255, 255), SDL_MapRGBA(s->format, 255, 255, 255, 255)};
  // The index picks the quarter: pixel (5, 2) gives 0 * 2 + 1 = 1, green, and (2, 6) gives 1 * 2 +
  // 0 = 2, blue. Rows are stepped by pitch because a surface may pad them.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      SDL_memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, &px[(y / 4) * 2 + x / 4],
                 4);
  auto png = scratch("quad.png");
  ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
  SDL_FreeSurface(s);

  World w;
  addCamera2D(w);
  auto* plain = addSprite(w, "Plain", Shape::Image, {-2, 0}, {2, 2}, kWhite);
  // The picture is named relative to its source, so the scratch path is split into a file name and
  // a source rooted at its folder.
  plain->image = {png.filename().string(), std::make_shared<FileAssetSource>(png.parent_path())};
  auto* flipped = addSprite(w, "Flipped", Shape::Image, {2, 0}, {2, 2}, {1, 1, 1, 1});
  flipped->image = plain->image;
  flipped->flipY = true;
  auto* tinted = addSprite(w, "Tinted", Shape::Image, {0, 4}, {2, 2}, {1, 0, 0, 1});
  tinted->image = plain->image;
  ScreenCapture shot;
  shot.draw(w);
  // The file has to stay until the frame is drawn.
  std::filesystem::remove(png);
  // Sampling between texels blends; probe well inside each quarter.
  EXPECT_PIXEL(shot, 130, 590, kRed);
  // The plain picture covers x 60 to 260 and y 540 to 740, which makes each quarter 100 px wide
  // and tall.
  EXPECT_PIXEL(shot, 210, 590, kGreen);
  EXPECT_PIXEL(shot, 130, 690, kBlue);
  EXPECT_PIXEL(shot, 210, 690, kWhite);
  EXPECT_PIXEL(shot, 530, 590, kBlue) << "flipped: the bottom row is on top";
  // The lower right shows the upper right quarter: flipY swaps rows and leaves left and right
  // alone.
  EXPECT_PIXEL(shot, 610, 690, kGreen);
  EXPECT_PIXEL(shot, 410, 290, kRed) << "white tinted red";
  EXPECT_PIXEL(shot, 330, 190, kRed) << "red tinted red";
  // The tint multiplies each channel, so green (0, 1, 0) times red (1, 0, 0) leaves black.
  EXPECT_PIXEL(shot, 410, 190, (Color{0, 0, 0, 1})) << "green tinted red";
}

TEST(Screenshot, MeshesAreShadedAndSortedByDepth) {
  World w;
  GameObject* camObj = w.createObject("Main Camera");
  camObj->setTag("MainCamera");
  camObj->setPosition({6, 6, -6});
  // The camera stands 6 up and 6√2, about 8.49, away along the ground, and atan(6 / 8.49) is 35.26
  // degrees. Moving the camera means working out both angles again.
  camObj->setRotation(Quat::euler({35.26f, -45, 0}));  // looking at the origin
  auto* cam = camObj->addComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 4;
  cam->background = kBackground;
  // The far cube first in the hierarchy: painting in hierarchy order would put it on top.
  GameObject* far = createCube(w, "Far");
  far->setPosition({1.2f, 0, 1.2f});
  far->getComponent<MeshRenderer>()->setColors(std::vector<Color32>(24, Color32{0, 0, 255, 255}));
  GameObject* nearCube = createCube(w, "Near");
  nearCube->getComponent<MeshRenderer>()->setColors(
      std::vector<Color32>(24, Color32{255, 0, 0, 255}));
  ScreenCapture shot;
  shot.draw(w);

  // Centres of the three faces turned towards a camera at (+, +, -): up, -z and +x.
  Vec3 top = cam->worldToScreen({0, 0.5f, 0});
  Vec3 left = cam->worldToScreen({0, 0, -0.5f});
  Vec3 right = cam->worldToScreen({0.5f, 0, 0});
  Color32 t = shot.pixel(int(top.x), int(top.y)), l = shot.pixel(int(left.x), int(left.y)),
          r = shot.pixel(int(right.x), int(right.y));
  // Shading may darken the red but adds no blue, so a low blue value tells this cube from the
  // other.
  for (Color32 c : {t, l, r}) {
    EXPECT_GT(c.r, 100) << "the near (red) cube shows: " << describe(c);
    EXPECT_LT(c.b, 20) << describe(c);
  }
  EXPECT_NE(t.r, l.r) << "top and side faces are shaded apart";
  EXPECT_NE(l.r, r.r) << "the two side faces are shaded apart";
  EXPECT_GT(t.r, l.r) << "the top is lit best";
  Vec3 farTop = cam->worldToScreen({1.2f, 0.5f, 1.2f + 0.3f});
  EXPECT_GT(shot.pixel(int(farTop.x), int(farTop.y)).b, 100)
      << "the far cube shows past the near one";
  // Two units above the cube's top face, where no mesh reaches.
  Vec3 behind = cam->worldToScreen({0, 2.5f, 0});
  EXPECT_PIXEL(shot, int(behind.x), int(behind.y), kBackground);
}

TEST(Screenshot, LabelsAreDrawnInTheirRectAndAtTheirWorldPoint) {
  World w;
  addCamera2D(w);
  GameObject* score = w.createObject("Score");
  // Anchor and pivot share the top centre, so the rect hangs 100 px below the screen's top edge
  // and reaches 200 px to either side of x 360.
  auto* rect = score->addComponent<UIRect>();
  rect->anchor = {0.5f, 0};
  rect->pivot = {0.5f, 0};
  rect->position = {0, 100};
  rect->size = {400, 120};  // x 160..560, y 100..220
  auto* label = score->addComponent<TextLabel>();
  label->setText("88");
  label->fontSize = 90;
  GameObject* tile = w.createObject("Tile");
  tile->setPosition({-2, -3, 0});  // screen (160, 940)
  auto* letter = tile->addComponent<TextLabel>();
  letter->setText("W");
  letter->fontSize = 1;  // one world unit: 100 pixels

  ScreenCapture shot;
  shot.draw(w);
  // Counts bright pixels against a loose minimum, so the test does not depend on the exact glyph
  // shapes.
  EXPECT_GT(brightPixels(shot, 160, 100, 560, 220), 500) << "the score shows in its rect";
  EXPECT_EQ(brightPixels(shot, 0, 0, 720, 95), 0) << "nothing above the rect";
  // Stops at y 800, well above the letter centred on y 940.
  EXPECT_EQ(brightPixels(shot, 0, 225, 720, 800), 0) << "nothing below it";
  EXPECT_GT(brightPixels(shot, 100, 880, 220, 1000), 500) << "the letter shows on its tile";

  // Empty text and an inactive object are two separate ways to show nothing. The zero count below
  // also needs draw() to wipe the previous frame from the same capture.
  label->setText("");
  letter->gameObject().setActive(false);
  shot.draw(w);
  EXPECT_EQ(brightPixels(shot, 0, 0, 720, 1280), 0);
}

TEST(Screenshot, ButtonsShowWhetherTheyAreEnabledAndHiddenPanelsAreNotDrawn) {
  World w;
  addCamera2D(w);
  // With anchor and pivot both zero, position is the rect's top left corner. Play covers x 50 to
  // 250 and Shop 450 to 650, so the probes at 150 and 550 hit their centres.
  auto makeButton = [&](const char* name, float x) {
    GameObject* o = w.createObject(name);
    auto* r = o->addComponent<UIRect>();
    r->anchor = {0, 0};
    r->pivot = {0, 0};
    r->position = {x, 1000};
    r->size = {200, 100};
    o->addComponent<UIImage>()->color = {0.2f, 0.8f, 0.3f, 1};
    return o->addComponent<Button>();
  };
  makeButton("Play", 50);
  makeButton("Shop", 450)->interactable = false;
  GameObject* panel = w.createObject("GameOver");
  auto* pr = panel->addComponent<UIRect>();
  pr->stretch = true;
  panel->addComponent<UIImage>()->color = kRed;
  panel->setActive(false);

  ScreenCapture shot;
  shot.draw(w);
  Color32 enabled = shot.pixel(150, 1050), disabled = shot.pixel(550, 1050);
  EXPECT_TRUE(near(enabled, {0.2f, 0.8f, 0.3f, 1})) << describe(enabled);
  // near() fails as soon as one channel is off by more than the tolerance, so a change in a single
  // channel is enough here.
  EXPECT_FALSE(near(disabled, {0.2f, 0.8f, 0.3f, 1}, 20))
      << "disabled looks different: " << describe(disabled);
  EXPECT_FALSE(near(disabled, kBackground, 10)) << "but is still drawn";
  // This point lies outside both buttons, so it shows the plain background until the panel is
  // activated.
  EXPECT_PIXEL(shot, 360, 300, kBackground);

  panel->setActive(true);
  shot.draw(w);
  EXPECT_PIXEL(shot, 360, 300, kRed);
  EXPECT_PIXEL(shot, 150, 1050, kRed) << "a panel later in the hierarchy covers the buttons";
}

// Reports an overlay on every query and does nothing for the other calls. The state is built
// afresh each time, so changing closeVisible takes effect at the next draw. The close control's
// place and size keep their AdOverlayState defaults.
class ShownAd : public AdService {
 public:
  void cache(std::string_view) override {}
  bool hasCached(std::string_view) override { return false; }
  void show(std::string_view) override {}
  AdOverlayState overlay() const override {
    AdOverlayState s;
    s.shown = true;
    s.title = "Pin Shooter";
    s.background = {0, 0.5f, 0, 1};
    s.closeVisible = closeVisible;
    return s;
  }
  bool closeVisible = false;
};

TEST(Screenshot, TheAdOverlayCoversEverythingAndShowsItsCloseControlWhenReady) {
  World w;
  addCamera2D(w);
  ShownAd ad;
  w.setAds(&ad);
  GameObject* hud = w.createObject("HUD");
  hud->addComponent<UIRect>()->stretch = true;
  hud->addComponent<UIImage>()->color = kRed;
  ScreenCapture shot;
  shot.draw(w);
  EXPECT_PIXEL(shot, 5, 5, (Color{0, 0.5f, 0, 1}));
  // Taken for the close control's place and size alone, which closeVisible does not alter, so it
  // still serves after the flag changes.
  AdOverlayState o = ad.overlay();
  // Seven tenths of the radius to the right of the centre, inside the control. The same pixel must
  // turn from the ad's background to white once the control is visible.
  EXPECT_PIXEL(shot, int(o.closeCenter.x + o.closeRadius * 0.7f), int(o.closeCenter.y),
               (Color{0, 0.5f, 0, 1}));
  EXPECT_GT(brightPixels(shot, 60, 420, 660, 860), 300) << "the title shows";
  ad.closeVisible = true;
  shot.draw(w);
  EXPECT_PIXEL(shot, int(o.closeCenter.x + o.closeRadius * 0.7f), int(o.closeCenter.y), kWhite);
  // The ad is declared after the World and so is destroyed first; this keeps the World from
  // holding a pointer to it by then.
  w.setAds(nullptr);
}

TEST(Screenshot, SavesAPngOfTheFrame) {
  World w;
  addCamera2D(w);
  addSprite(w, "Square", Shape::Rect, {0, 0}, {1, 1}, kRed);
  auto png = scratch("frame.png");
  ASSERT_TRUE(saveScreenshot(w, png.string()));
  SDL_Surface* s = IMG_Load(png.c_str());
  ASSERT_TRUE(s) << IMG_GetError();
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  // A loaded PNG may come in another pixel layout. After conversion each pixel takes four bytes,
  // which the 360 * 4 offset to the screen's centre relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 640 * rgba->pitch + 360 * 4;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), rgba->format, &r, &g, &b, &a);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  std::filesystem::remove(png);
  // A folder that does not exist must give false rather than a crash or a reported success.
  EXPECT_FALSE(saveScreenshot(w, "/nonexistent-folder/frame.png"));
}

// Red left half, blue right half, and a white line 3 px wide on the middle of the red.
TEST(Screenshot, AScaledPictureAveragesThePixelsEachOfItsPixelsCovers) {
  World w;
  addCamera2D(w);
  addSprite(w, "Left", Shape::Rect, {-1.8f, 0}, {3.6f, 12.8f}, kRed);
  addSprite(w, "Right", Shape::Rect, {1.8f, 0}, {3.6f, 12.8f}, kBlue);
  // The centre is at 360 - 181.5 = 178.5, and 3 px of width make columns 177, 178 and 179. They
  // must start at a multiple of three to fall into one output column.
  addSprite(w, "Line", Shape::Rect, {-1.815f, 0}, {0.03f, 12.8f}, kWhite);  // x 177..180
  auto png = scratch("small.png");
  // Width 240 is a third of 720, so each output column covers three source columns.
  ASSERT_TRUE(saveScreenshot(w, png.string(), nullptr, 240));
  SDL_Surface* s = IMG_Load(png.c_str());
  ASSERT_TRUE(s) << IMG_GetError();
  EXPECT_EQ(s->w, 240);
  // 1280 / 3 is 426.67, rounded to 427.
  EXPECT_EQ(s->h, 427);
  EXPECT_EQ(scaledScreenHeight(240), 427);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  auto at = [&](int x, int y) {
    Uint8 r, g, b, a;
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), rgba->format, &r, &g, &b, &a);
    return Color32{r, g, b, a};
  };
  // Output column 59 covers source columns 177 to 179, the whole line, so it stays pure white.
  // Column 119 covers 357 to 359, the last red ones before blue starts at 360, so no blue may leak
  // in.
  struct Case {
    const char* what;
    int x;
    Color32 expected;
  } cases[] = {{"red", 20, {255, 0, 0, 255}},
               {"blue", 200, {0, 0, 255, 255}},
               {"the line's three columns in one", 59, {255, 255, 255, 255}},
               {"the edge between two columns of the source", 119, {255, 0, 0, 255}}};
  for (const Case& c : cases) {
    // Any row would do, as the shapes fill the screen's full height of 12.8 units.
    Color32 got = at(c.x, 200);
    EXPECT_TRUE(std::abs(got.r - c.expected.r) <= 2 && std::abs(got.g - c.expected.g) <= 2 &&
                std::abs(got.b - c.expected.b) <= 2)
        << c.what << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  std::filesystem::remove(png);
}

}  // namespace
}  // namespace engine::test
