/*
 * Checks the baker from outside, by the files it leaves and the messages it prints. The fixture
 * lays down two drawings and a kit, and each test adds a catalogue as text and bakes it, often
 * several times in one folder so that a run meets the results of the last. Most pictures are
 * judged by halves(), which reduces one to the colours of its left and right half.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "bake/baker_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The drawing is 20 by 10, with `left` and `right` filling a half each. The misspelt class has to
// stay on the eighth line, since a test below expects that number in the message.
constexpr char kShapes[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
  <rect id="left" class="main" width="10" height="10"/>
  <rect id="right" class="accent" x="10" width="10" height="10"/>
  <g id="borrowed">
    <use href="../kit/tile.svg#tile"/>
    <use href="../kit/tile.svg#tile" x="10" data-palette="main=accent"/>
  </g>
  <rect id="misspelt" class="mian" width="1" height="1"/>
  <g id="loop"><use href="#loop"/></g>
</svg>)svg";

// The gradient has the same id as the rectangle `left` in the other drawing. A borrowed tile gets
// its colour only if url(#left) is looked up in the tile's own file.
constexpr char kTile[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <linearGradient id="left"><stop class="main"/><stop class="main" offset="1"/></linearGradient>
  <rect id="tile" width="10" height="10" fill="url(#left)"/>
</svg>)svg";

// The main colour is found in two steps, from main to red to #f00, so a picture that redefines red
// changes main too. The layer `tinted` is green unless it is given another tint.
constexpr char kKit[] = R"(
[palette.base]
red = "#f00"
blue = "#00f"
main = "red"
accent = "blue"
[table]
girls = [["girl", "dresses"], ["kira", 2], ["lin", 1]]
[layers.tinted]
with = { tint = "#0f0" }
palette = { main = "{tint}" }
draw = "scene/shapes.svg#left"
)";

// RGBA, or nothing if the file is no PNG.
std::vector<unsigned char> read(const fs::path& file, png_image& png) {
    // libpng converts to the format set after the header is read, so whatever the file holds, a
    // pixel takes four bytes here.
    png = {.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str())) return {};
    png.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return {};
    return pixels;
}

class Baker : public BakerFixture {
protected:
    void SetUp() override {
        BakerFixture::SetUp();
        write("scene/shapes.svg", kShapes);
        write("kit/tile.svg", kTile);
        write("kit/kit.toml", kKit);
    }

    // The set sorts the names, so the expected lists must be in byte order, with capitals first.
    // The iterator throws if there is no pack folder, so one has to exist even after a bake that
    // failed.
    std::set<std::string> packed() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / "pack")) names.insert(entry.path().filename());
        return names;
    }

    // The colours in the middle of the left and of the right half, as "rrggbb", or "-" where there is no ink.
    std::string halves(const std::string& name) const {
        png_image png{};
        const std::vector<unsigned char> pixels = read(folder / "pack" / name, png);
        if (pixels.empty()) return "unreadable";
        // Takes a pixel from the middle row. In a picture of 20 by 10 the left sample is x = 5 in
        // row 5, which is pixel 105 and starts at byte 420.
        const auto at = [&](unsigned x) -> std::string {
            const unsigned char* pixel = &pixels[(png.height / 2 * png.width + x) * 4];
            char text[8];
            std::snprintf(text, sizeof text, "%02x%02x%02x", pixel[0], pixel[1], pixel[2]);
            return pixel[3] == 0 ? "-" : text;
        };
        return at(png.width / 4) + " " + at(png.width * 3 / 4);
    }
};

std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

std::string picture(const std::string& name, const std::string& fields) {
    return "[[picture]]\nname = \"" + name + "\"\n" + fields + "\n";
}

TEST_F(Baker, LayersAndPalettesGiveThePixels) {
    // The samples lie at x = 5 and x = 15 of the drawing. The flip about x = 10 carries `left`
    // from 0..10 to 10..20, so only the right sample has ink. A fit into [2, 2, 6, 6] squeezes
    // `right` into 2..8, where the left sample finds it. In the last case index 0 and 1 put the
    // two tints at x = 0 and x = 10.
    const std::pair<std::string, std::string> cases[] = {
        {"draw = ['#left', '#right']", "ff0000 0000ff"},
        {"draw = '#left'\npalette = { red = '#0ff' }", "00ffff -"},
        {"draw = ['#left', { draw = '#left', at = [10, 0], palette = { main = '#fff' } }]", "ff0000 ffffff"},
        {"draw = { draw = '#left', flip = 'x', pivot = [10, 0] }", "- ff0000"},
        {"draw = '#borrowed'", "ff0000 0000ff"},
        {"draw = '#right'\nview = 'fit'\nsize = 40", "0000ff 0000ff"},
        {"draw = { draw = '#right', fit = [2, 2, 6, 6] }", "0000ff -"},
        {"draw = { draw = ['#left', '#right'], hide = 'left', set = { right = { x = 0 } } }", "0000ff -"},
        {"draw = { draw = '#borrowed', clip = [10, 0, 10, 10] }\nbackground = '#000'", "000000 0000ff"},
        {"draw = ['@tinted', { draw = '@tinted', with = { tint = 'blue' }, at = [10, 0] }]", "00ff00 0000ff"},
        {"draw = { draw = '@tinted', each = { tint = ['blue', 'red'] }, at = ['{index * 10}', 0] }", "0000ff ff0000"},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        ASSERT_TRUE(bake(picture("a.png", fields))) << output;
        EXPECT_EQ(halves("a.png"), expected);
    }
}

// The range 3..0 counts down, and `where` drops 2. For n = 3 the name is F with (3 + 1) * 2 - 2 =
// 6, for 1 it is f2 and for 0 it is f0. At 0 the test n == 0 already holds, so 6 / n must not be
// worked out. In the table kira has two dresses and lin one, hence three names.
TEST_F(Baker, TablesAndArithmeticGiveExactNames) {
    ASSERT_TRUE(bake(picture("{girl} {n:02} .png", "size = 1\neach = ['girls', { n = '1..{dresses}' }]") +
                     picture("{n > 1 ? upper('f') : 'f'}{twice}.jpg",
                             "size = 1\neach = { n = '3..0' }\nlet = { twice = '{(n + 1) * 2 - 2}' }\n"
                             "where = 'n != 2 && (n == 0 || 6 / n > 0)'")))
        << output;
    EXPECT_THAT(packed(), ElementsAre("F6.jpg", "f0.jpg", "f2.jpg", "kira 01 .png", "kira 02 .png", "lin 01 .png"));
}

TEST_F(Baker, AFaultStopsTheBakeAndNamesItsRow) {
    const std::pair<std::string, std::string> cases[] = {
        {picture("b.png", "draw = '#nowhere'"), "no element #nowhere"},
        {picture("b.png", "draw = 'lost.svg#left'"), "lost.svg"},
        {picture("b.png", "draw = '#misspelt'"), "shapes.svg:8: the class 'mian'"},
        {picture("b.png", "draw = '#loop'"), "uses itself"},
        {picture("b.png", "draw = '#left'\npalette = 'nobody'"), "[palette.nobody]"},
        {picture("b.png", "draw = '#left'\nsise = 3"), "unknown field 'sise'"},
        {picture("b.png", "size = 'big'"), "'size' should be a number"},
        {picture("b{m}.png", "size = 1\neach = { n = '1..2' }"), "unknown placeholder 'm'"},
        {picture("good.png", "size = 1"), "also given at assets/scene/shapes.toml:1"},
        {picture("../b.png", "size = 1"), "no name for a file of the pack"},
        {"[[pitcure]]\n", "unknown kind of row"},
        {"[[picture]\n", ""},
    };
    for (const auto& [row, message] : cases) {
        SCOPED_TRACE(row);
        // The good row in front is there to show that one fault holds back the whole bake: the
        // pack must stay empty, without good.png.
        EXPECT_FALSE(bake(picture("good.png", "size = 1") + row));
        EXPECT_THAT(output, AllOf(HasSubstr("assets/scene/shapes.toml:4"), HasSubstr(message)));
        EXPECT_THAT(packed(), ElementsAre());
    }
}

TEST_F(Baker, OnlyWhatChangedIsBakedAgain) {
    const std::string own = picture("own.png", "draw = '#left'");
    const std::string both = own + picture("borrowed.png", "draw = '#borrowed'");
    ASSERT_TRUE(bake(both)) << output;
    ASSERT_TRUE(bake(both));
    EXPECT_THAT(output, HasSubstr("up to date"));
    // The comment moves each row down a line, so the file differs although no picture does. The
    // baker has to run, yet bake nothing.
    ASSERT_TRUE(bake("# A comment changes no picture.\n" + both));
    EXPECT_THAT(output, HasSubstr("Baked 0 files"));

    // Only borrowed.png uses this tile. The new one has a fixed fill and no class, so the palette
    // of the second copy has nothing to change and both halves turn white.
    write("kit/tile.svg", "<svg><rect id='tile' width='10' height='10' fill='#fff'/></svg>");
    ASSERT_TRUE(bake(both));
    EXPECT_THAT(output, HasSubstr("Baked 1 file"));
    EXPECT_EQ(halves("borrowed.png"), "ffffff ffffff");

    // The sources are the same as before, so the missing file alone must cause this bake.
    fs::remove(folder / "pack/own.png");
    ASSERT_TRUE(bake(both));
    EXPECT_EQ(halves("own.png"), "ff0000 -");

    // Dropping the row of borrowed.png removes that picture, while a file that the baker did not
    // make stays.
    std::ofstream(folder / "pack/not ours.txt") << "kept";
    ASSERT_TRUE(bake(own));
    EXPECT_THAT(packed(), ElementsAre("not ours.txt", "own.png"));
}

TEST_F(Baker, AContactSheetShowsThePicturesThatMatch) {
    const std::string catalogue =
        picture("red.png", "draw = '#left'\nsize = 40") + picture("blue.png", "draw = '#right'\nsize = 40");
    ASSERT_TRUE(bake(catalogue)) << output;
    // How many pixels of the sheet are pure red, and how many pure blue.
    const auto inks = [&](const std::string& patterns) -> std::pair<int, int> {
        const fs::path sheet = folder / "sheet.png";
        // The old sheet is removed so that a run that writes none cannot be judged by the last
        // one.
        fs::remove(sheet);
        if (!bake(catalogue, "", "--sheet " + sheet.string() + " " + patterns)) return {-1, -1};
        png_image png{};
        const std::vector<unsigned char> pixels = read(sheet, png);
        int red = 0;
        int blue = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            red += pixels[i] == 255 && pixels[i + 1] == 0 && pixels[i + 2] == 0;
            blue += pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 255;
        }
        return {red, blue};
    };
    // The inner quotes keep the shell from expanding the star, so the baker gets the pattern
    // itself.
    const auto [red, none] = inks("'r*.png'");
    EXPECT_GT(red, 300) << output;
    EXPECT_EQ(none, 0);
    const auto [bothRed, bothBlue] = inks("red.png blue.png");
    // Adding the second picture must not change how large the first is shown. The two rectangles
    // have the same size, so there is as much blue as red.
    EXPECT_EQ(bothRed, red);
    EXPECT_EQ(bothBlue, red);

    EXPECT_FALSE(bake(catalogue, "", "--sheet " + (folder / "sheet.png").string() + " 'nothing*.png'"));
    EXPECT_THAT(output, HasSubstr("nothing matches"));
}

TEST_F(Baker, AVoiceSoundsTheSameWhateverIsSpokenBesideIt) {
    const std::string voices = R"(
[[voice]]
name = "{n}.mp3"
text = "{words}"
each = [["n", "words"], [1, "Shall we go to the ramp now?"], [2, "Look at my sparkly shoes."], [3, "Yes, let us go."]]
)";
    std::vector<std::string> heard;
    // Four threads get two runs because they may finish the lines in a different order each time.
    // Both folders are removed so that the line is spoken anew instead of being kept from the run
    // before.
    for (const int threads : {1, 4, 4}) {
        jobs = threads;
        fs::remove_all(folder / "pack");
        fs::remove_all(folder / "pack.work");
        ASSERT_TRUE(bake(voices)) << output;
        heard.push_back(contentOf(folder / "pack/1.mp3"));
    }
    // Alone, the line is spoken first.
    fs::remove_all(folder / "pack");
    fs::remove_all(folder / "pack.work");
    ASSERT_TRUE(bake(voices, "", "1.mp3")) << output;
    heard.push_back(contentOf(folder / "pack/1.mp3"));
    // The first recording counts itself, so this holds only if the other three match it byte for
    // byte.
    EXPECT_EQ(std::ranges::count(heard, heard[0]), heard.size());
}

TEST_F(Baker, AnInterruptedBakeLeavesNothingThatPassesForDone) {
    const auto catalogue = [](const std::string& colour) {
        const std::string fields = "draw = '#left'\npalette = { main = '" + colour + "' }\n";
        // The zoom makes the second picture by far the largest, so with a single job the limit
        // strikes between the first and the third.
        return picture("{n}.png", fields + "each = { n = '1..3' }\nzoom = '{n == 2 ? 100 : 1}'");
    };
    ASSERT_TRUE(bake(catalogue("red"))) << output;

    // A limit on the size of files kills the baker in the middle of writing the large picture.
    ASSERT_FALSE(bake(catalogue("blue"), "ulimit -c 0; ulimit -f 4; exec "));
    // No half-written file may be left under another name, and 2.png must still be the whole red
    // picture.
    EXPECT_THAT(packed(), ElementsAre("1.png", "2.png", "3.png"));
    EXPECT_EQ(halves("2.png"), "ff0000 -");
    // This makes sure that the bake was cut off midway, with one small picture already blue and
    // the other still red. Without that mixture the last step would prove nothing.
    ASSERT_NE(halves("1.png"), halves("3.png"));

    // Back to the sources of the last whole bake, which must not be taken for still being there.
    ASSERT_TRUE(bake(catalogue("red")));
    // If the baker compared the sources only with its last finished bake, it would find them
    // unchanged and leave the blue picture in the pack.
    for (const char* name : {"1.png", "2.png", "3.png"}) EXPECT_EQ(halves(name), "ff0000 -") << name;
}

}  // namespace
