#pragma once

#include "bake/Baker.h"
#include "bake/art/Drawing.h"
#include "bake/art/Finish.h"
#include "bake/art/Plate.h"

/// Bakes the drawings of art/ into pictures.
class ArtBaker : public Baker {
public:
    std::vector<Job> plan(const Sources& sources, Problems& problems) override;

    /// Known once planned.
    const Figures& figures() const { return myFigures; }

private:
    /// A drawing, or one part of it.
    struct Picture {
        const Drawing* drawing;
        std::string part;
    };

    /// The pictures that are being placed, one within the other.
    using Nesting = std::vector<const Picture*>;

    void enrol(const Drawing& drawing, Problems& problems);
    Job jobFor(const std::string& name, const Picture& picture) const;
    Plate plateOf(const Picture& picture, double pixelsPerUnit, Nesting nesting) const;
    void placePictures(Element& element, double pixelsPerUnit, const Nesting& nesting, Plate& plate) const;

    Finish myFinish;
    std::vector<std::vector<Drawing>> myDrawings; ///< by file
    std::map<std::string, Picture> myPictures;
    Figures myFigures;
};
