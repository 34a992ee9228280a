#pragma once

#include <string>
#include <string_view>
#include <utility>

/// What lists and shops show of an object: its kind, name, icon, help line and price. Records are built afresh at
/// every lookup; keep ids, not records.
class Game_Object {
public:
    /// The base price of what no shop will buy.
    static constexpr int UNSELLABLE = -1;

    explicit Game_Object(std::string name = {}) : myName(std::move(name)) {}

    /// A DB_Object::Type, or 0 for an empty record.
    int getType() const { return myType; }
    void setType(int type) { myType = type; }
    const std::string& getName() const { return myName; }
    void setName(std::string name) { myName = std::move(name); }
    const std::string& getDescription() const { return myDescription; }
    void setDescription(std::string text) { myDescription = std::move(text); }

    /// The icon's library name. For a record of kind tPET, screens draw the party's pet in its place.
    std::string_view getObjIcon() const { return myIcon; }
    /// The name is not copied: pass a literal.
    void setObjIcon(std::string_view icon) { myIcon = icon; }

    void setPrice(int base) { myPrice = base; }
    /// What one costs in a shop. It follows the party's perks, as does the selling price.
    int getPrice() const;
    /// What a shop pays for one, or UNSELLABLE.
    int getSellPrice() const;
    /// The base price, which no perk changes.
    int getDismantleRate() const { return myPrice; }

private:
    int myType = 0;
    std::string myName;
    std::string_view myIcon = "iconPlaceholder";
    std::string myDescription;
    int myPrice = 0;
};
