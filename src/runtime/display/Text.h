#pragma once

#include "runtime/display/Node.h"
#include "runtime/text/TextLayout.h"

#include <string>
#include <string_view>

/// Outlined text in the game's font, white unless `colour` says otherwise. It lets the pointer through until it is
/// made editable.
class Text : public Node {
public:
    using Align = TextStyle::Align;

    /// Dispatched when the player has changed an editable text.
    static constexpr EventType<Signal> Changed{"changed"};

    explicit Text(std::string_view content = {}, double posX = 0, double posY = 0);

    const std::string& text() const { return myText; }
    virtual void setText(std::string_view content);
    /// Shows only the first so many characters, each already where it stands in the whole text; -1 shows all.
    void setShownCharacters(int count) { restyle(&TextStyle::shownCharacters, count); }

    void setSize(double pixels) { restyle(&TextStyle::size, pixels); }
    void setOutline(double thickness) { restyle(&TextStyle::outline, thickness); }
    void setAlign(Align align) { restyle(&TextStyle::align, align); }
    void setWrap(bool wrap) { restyle(&TextStyle::wrap, wrap); }
    /// Gives it a fixed box, which cuts off what does not fit. With a width of 0 the box fits itself to the text.
    void setBox(double boxWidth, double boxHeight);
    const TextStyle& style() const { return myStyle; }

    /// The size of the text itself, whatever its box.
    double textWidth() const { return layout().ink.width; }
    double textHeight() const { return layout().ink.height; }
    int lineCount() const { return layout().lineCount; }
    /// Whether the box cuts anything off.
    bool overflows() const { return layout().overflows; }

    /// Lets the player type into it, and gives it the keyboard. With `allowed`, only those characters go in.
    void makeEditable(int maxCharacters, std::string_view allowed = {});
    /// Marks the whole text, so that the next thing typed replaces it.
    void selectAll() { myAllSelected = true; }

    // For the runtime: what the keyboard does to the text that has it.
    bool editable() const { return myMaxCharacters > 0; }
    void type(std::string_view typed);
    void eraseLast();

protected:
    Rect ownBounds() const override { return layout().box; }
    Node* hitOwn(Point local) override { return ownBounds().contains(local) ? this : nullptr; }
    void drawOwn(DrawList& list, const DrawState& state) const override;

private:
    template <class T>
    void restyle(T TextStyle::*setting, T value) {
        if (std::exchange(myStyle.*setting, value) != value)
            myLayout.reset();
    }

    const TextLayout& layout() const;
    void edit(const std::u32string& characters);

    std::string myText;
    TextStyle myStyle;
    mutable std::shared_ptr<const TextLayout> myLayout;
    std::size_t myMaxCharacters = 0;
    std::u32string myAllowed;
    bool myAllSelected = false;
};
