#include "input/MenuBar.h"

#include "core/StatusRow.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"

namespace veldris::input {

namespace {
constexpr int kItemPixels = 88;
constexpr int kMenuLineRows = 8;  // the status row the menu line is written in

// Only ordinary keys: the scan code of an extended key is no letter (Alt+F4 is not Left).
std::string toCapitals(std::string key) {
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
}
}  // namespace

MenuPick menuPick(core::ProgramState& state, std::string_view itemText, std::string_view letters) {
    auto& screen = state.screen;
    core::clearStatusRow(state);
    screen.locate(1, 1);
    screen.printText(itemText, true);

    const int last = (static_cast<int>(letters.size()) - 1) * kItemPixels;
    int position = 0;
    static const platform::BlockImage highlight = platform::BlockImage::solid(kItemPixels, 8);
    auto toggleHighlight = [&] { screen.putBlock(position, 0, highlight, platform::PutAction::Xor); };
    toggleHighlight();

    const std::string left = platform::extendedKey(platform::scan::Left);
    const std::string right = platform::extendedKey(platform::scan::Right);
    // The last item is the way out: Escape and the right button give it up there.
    auto givenUp = [&] { return MenuPick{std::string(1, letters.back()), static_cast<int>(letters.size()) - 1, true}; };
    auto itemAt = [&](int item) {
        return MenuPick{std::string(1, letters[static_cast<std::size_t>(item)]), item, false};
    };
    MenuPick choice;
    for (;;) {
        platform::Input input = keyOrMouseReader(state);
        if (input.mouse) {
            // A left press on an item of the menu line picks it, as its letter would; the right
            // button there is Escape. The rest of the mouse means nothing here.
            const platform::MouseEvent& mouse = *input.mouse;
            if (mouse.y >= kMenuLineRows) continue;
            const int item = mouse.x / kItemPixels;
            if (mouse.kind == platform::MouseEvent::Kind::RightPress) {
                choice = givenUp();
                break;
            }
            if (mouse.kind != platform::MouseEvent::Kind::Press || item >= static_cast<int>(letters.size())) continue;
            choice = itemAt(item);
            break;
        }
        const std::string key = toCapitals(std::move(input.key));
        if (key == platform::key::Escape) {
            choice = givenUp();
            break;
        }
        if (key == left || key == right) {
            toggleHighlight();
            position += key == left ? -kItemPixels : kItemPixels;
            if (position < 0) position = last;
            if (position > last) position = 0;
            toggleHighlight();
            continue;
        }
        if (key == platform::key::Enter) {
            choice = itemAt(position / kItemPixels);
            break;
        }
        // A macro that ends at the menu gives "", which is found in every letters string.
        if (key.empty()) break;
        if (const auto item = letters.find(key); item != std::string_view::npos) {
            choice = {key, static_cast<int>(item), false};
            break;
        }
    }
    core::clearStatusRow(state);
    return choice;
}

std::string menuBar(core::ProgramState& state, std::string_view itemText, std::string_view letters) {
    return menuPick(state, itemText, letters).letter;
}

}  // namespace veldris::input
