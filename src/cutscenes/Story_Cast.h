#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

/// Everyone and everything that a script may name, as declared in assets/story/cast.txt.
class Story_Cast {
public:
    /// Its name in the library.
    static constexpr std::string_view ASSET = "story-cast";

    struct Speaker {
        std::string portrait; ///< by library name; empty for a mere voice
        std::string plate;
    };

    /// Throws a Story_Error at the first faulty line.
    explicit Story_Cast(std::string_view source);

    bool hasPicture(const std::string& name) const { return myPictures.contains(name); }

    // Each throws a Story_Error at what is not declared. All but the first answer a library name.

    const Speaker& speaker(const std::string& name) const;
    std::string backdrop(const std::string& place) const;
    std::string picture(const std::string& name) const { return declared(myPictures, "picture", name); }
    std::string music(const std::string& name) const { return declared(myMusic, "music", name); }
    std::string sound(const std::string& name) const { return declared(mySounds, "sound", name); }

private:
    using Names = std::set<std::string>;

    static std::string declared(const Names& names, std::string_view what, const std::string& name);
    void declare(std::string_view line);
    void declareSpeaker(std::string_view line);

    std::map<std::string, Speaker> mySpeakers;
    Names myPlaces;
    Names myPictures;
    Names myMusic;
    Names mySounds;
};
