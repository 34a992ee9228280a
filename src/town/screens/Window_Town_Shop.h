#pragma once

#include "ui/Window_Base.h"

class Scene_Town;

/// The shop's counter, from which buying, selling, the armory and alchemy open.
class Window_Town_Shop : public Window_Base {
public:
    explicit Window_Town_Shop(Scene_Town& town);

    void destroy() override;

private:
    void addService(std::string_view label, std::string_view icon, std::function<void()> open);

    Scene_Town& sTown;
};
