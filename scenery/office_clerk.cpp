#include "scenery/office_clerk.hpp"

void 办公室文员::declare(platform::engine::Declaration<办公室文员>& d) {
  d.field("文员打字", &办公室文员::文员打字);
  d.field("文员移动", &办公室文员::文员移动);
}
