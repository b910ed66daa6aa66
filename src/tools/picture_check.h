#pragma once
// The pictures: the contours the task panel shows in contour mode (Images/<folder>/<sprite>_contour),
// the animation files the animators name with the pictures their keys switch to, and, as
// warnings, the pictures under Resources/Images that nothing names. (A picture a scene or
// template names but that is missing is the scene builder's to tell.)
#include "tools/check_context.h"

#include <set>

namespace game {

class PictureCheck {
public:
    static void Run(const CheckContext& context);

private:
    static void CheckContours(const CheckContext& c, std::set<std::string>& used);
    static void CheckInventoryPictures(const CheckContext& c, std::set<std::string>& used);
    static void CheckAnimations(const CheckContext& c, std::set<std::string>& used);
    static void WarnUnused(const CheckContext& c, const std::set<std::string>& used);
};

} // namespace game
