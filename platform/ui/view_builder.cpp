// Builds a view's component tree from its JSON files. References by name (a gear's or a page
// switch's controller, a transition's targets) are resolved once the whole tree stands, so a
// component may name a controller declared on any of its ancestors.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/ui/button.hpp"
#include "platform/ui/list.hpp"
#include "platform/ui/movie_clip.hpp"
#include "platform/ui/package_sources.hpp"
#include "platform/ui/picture.hpp"
#include "platform/ui/progress_bar.hpp"
#include "platform/ui/text_field.hpp"
#include "platform/ui/transition.hpp"

namespace platform::ui {

namespace {

// The root has depth 0 and a panel's components depth 1, so depth 64 is still built and depth 65
// is reported and dropped. This bounds the recursion of component().
constexpr int max_depth = 64;

// Extends a JSON pointer by an array index: "/components" and 3 give "/components/3".
std::string index_path(const std::string& path, std::size_t i) {
  return fmt::format("{}/{}", path, i);
}

// A place in a file, for problems found after the file was read. The reports live as long
// as the builder.
struct Where {
  // Not owned: it points into the builder's reports_.
  const FileReport* report;
  std::string path;

  // The suffix names the field at fault, so "/root/gears/0" with "/controller" reports
  // "/root/gears/0/controller".
  void operator()(const std::string& suffix, std::string message) const {
    (*report)(path + suffix, std::move(message));
  }
};

// Builds one view in two passes. Reading the files makes the components and queues the references
// by name, each with its place; resolve_pending then turns those into pointers. Nothing clears the
// queues, reports or places between builds, so a builder serves for one call of build.
class ViewBuilder {
 public:
  ViewBuilder(const PackageSources& package, const Strings* strings, Problems* problems)
      : package_(package), strings_(strings), problems_(problems) {}

  std::unique_ptr<View> build(const ViewSource& source);

 private:
  // A gear waiting for its controller. While component() runs, the new component is not yet linked
  // to its parent, so a search upwards would end too early.
  struct PendingGear {
    Component* on;
    std::string controller;
    std::vector<int> pages;
    Where where;
  };
  // A button's page switch, waiting for the same reason as a gear.
  struct PendingSwitch {
    Button* on;
    std::string controller;
    int page;
    Where where;
  };
  // A track's target, waiting for the components below the owner. The track is held by index,
  // since tracks move when the transition's vector grows.
  struct PendingTarget {
    Transition* transition;
    std::size_t track;
    Component* owner;
    std::string target;
    Where where;
  };

  std::unique_ptr<Component> component(const Json& json, const std::string& path,
                                       const FileReport& report, int depth);
  static std::unique_ptr<Component> make(Kind kind);
  void read_common(Component& c, Fields& f);
  void read_kind(Component& c, Fields& f);
  void read_controllers(Component& c, Fields& f);
  std::vector<PendingGear> read_gears(Component* on, Fields& f);
  void read_page_switches(Button& b, Fields& f);
  void read_transitions(Component& c, Fields& f);
  std::optional<Track> read_track(Fields& f);
  void read_children(Component& c, Fields& f, int depth);
  void check_icon(const std::string& name, const std::string& path, const FileReport& report);
  // Reads a literal text and a text id; the text id's words win when the strings have them.
  template <class SetText, class SetId>
  void read_text(Fields& f, std::string_view text_key, std::string_view id_key, SetText set_text,
                 SetId set_id);

  Controller* resolve(Component& from, const std::string& name, const Where& where);
  bool check_page(const Controller& c, int page, const std::string& path, const FileReport& r);
  void resolve_pending();
  void check_sibling_names(const Component& c);
  void collect(Component& c, View& view);

  const PackageSources& package_;
  // May be null; then the literal texts stay and the text ids are only stored.
  const Strings* strings_;
  Problems* problems_;
  // Held by pointer, so that a report keeps its address when a later file adds another; Fields and
  // Where refer to it.
  std::vector<std::unique_ptr<FileReport>> reports_;
  std::vector<PendingGear> gears_;
  std::vector<PendingSwitch> switches_;
  std::vector<PendingTarget> targets_;
  // Where each component was read, kept for check_sibling_names, which runs when the Fields are
  // gone.
  std::map<const Component*, Where> where_;
};

// Reads the root file, then hangs the components of each panel file on the root. The result is a
// view with a root even when no file could be used; what went wrong is told only through the
// problems.
std::unique_ptr<View> ViewBuilder::build(const ViewSource& source) {
  auto view = std::make_unique<View>();
  view->name = source.name;
  const FileReport& root_report =
      *reports_.emplace_back(std::make_unique<FileReport>(source.root.file, problems_));
  Fields root_file(source.root.json, "", root_report);
  root_file.take("comment");
  if (const Json* root = root_file.take("root", true))
    view->root = component(*root, "/root", root_report, 0);
  root_file.finish();
  // A root file without a usable root gets an empty component, so the panels still have a parent
  // and the later walks a start.
  if (!view->root) view->root = std::make_unique<Component>();

  for (const SourceFile& panel : source.panels) {
    const FileReport& report =
        *reports_.emplace_back(std::make_unique<FileReport>(panel.file, problems_));
    Fields f(panel.json, "", report);
    f.take("comment");
    // A panel's gears hold for each of its components, on top of their own.
    std::vector<Gear> shared;
    // Resolved at once instead of queued: the root's own controllers are already read, and as the
    // root has no parent no others could be found.
    for (PendingGear& g : read_gears(view->root.get(), f)) {
      Controller* c = resolve(*view->root, g.controller, g.where);
      bool pages_ok = true;
      // An unknown controller skips the loop. Otherwise each page is checked, so that all the bad
      // ones are reported, and a single bad page leaves out the whole gear.
      for (std::size_t i = 0; c && i < g.pages.size(); ++i)
        pages_ok &= check_page(*c, g.pages[i], g.where.path + "/pages", report);
      if (c && pages_ok) shared.push_back({c, g.pages});
    }
    if (const Json* list = f.array("components", true)) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        auto child = component((*list)[i], index_path("/components", i), report, 1);
        if (!child) continue;
        // Added before resolve_pending runs, so the panel's gears come ahead of the component's
        // own.
        for (const Gear& g : shared) child->add_gear(g);
        view->root->add_child(std::move(child));
      }
    }
    f.finish();
  }

  // Comes after the last add_child, because controllers are looked up through parents and targets
  // through children. collect runs last, on the finished tree.
  resolve_pending();
  check_sibling_names(*view->root);
  collect(*view->root, *view);
  return view;
}

std::unique_ptr<Component> ViewBuilder::make(Kind kind) {
  switch (kind) {
    case Kind::component:
      return std::make_unique<Component>(Kind::component);
    case Kind::graph: {
      auto c = std::make_unique<Component>(Kind::graph);
      // Set before read_common runs, so a "touchable" field in the file has the last word.
      c->set_touchable(true);
      return c;
    }
    case Kind::image:
      return std::make_unique<Image>();
    case Kind::loader:
      return std::make_unique<Loader>();
    case Kind::text:
      return std::make_unique<TextField>();
    case Kind::button:
      return std::make_unique<Button>();
    case Kind::list:
      return std::make_unique<List>();
    case Kind::progress_bar:
      return std::make_unique<ProgressBar>();
    case Kind::movie_clip:
      return std::make_unique<MovieClip>();
  }
  // Reached only by a value that is none of the enumerators.
  return nullptr;
}

// Builds one component and, through read_children, everything below it. Null comes back for
// nesting that is too deep, JSON that is not an object, or a missing or unknown kind, and the
// callers then leave the component out. Any other problem is reported and the component is kept
// with what could be read.
std::unique_ptr<Component> ViewBuilder::component(const Json& json, const std::string& path,
                                                  const FileReport& report, int depth) {
  if (depth > max_depth) {
    report(path, fmt::format("components nested deeper than {} levels", max_depth));
    return nullptr;
  }
  Fields f(json, path, report);
  if (!f.is_object()) return nullptr;
  // In the order of Kind.
  auto kind = f.choice("kind", {"component", "graph", "image", "loader", "text", "button", "list",
                                "progress_bar", "movie_clip"});
  if (!kind) {
    // Only a missing field is reported here; a kind that is present but not usable just ends the
    // reading.
    if (!f.has("kind")) report(path, "needs the field \"kind\"");
    return nullptr;
  }
  // The index of the word is cast straight to Kind, so a new kind has to take the same place in
  // the list and in the enum.
  auto c = make(static_cast<Kind>(*kind));
  // Recorded before the component is attached anywhere; its address stays the same when the
  // unique_ptr is moved to the parent.
  where_.insert_or_assign(c.get(), Where{&report, path});
  read_common(*c, f);
  read_controllers(*c, f);
  read_kind(*c, f);
  for (PendingGear& g : read_gears(c.get(), f)) gears_.push_back(std::move(g));
  read_transitions(*c, f);
  read_children(*c, f, depth);
  f.finish();
  // Waits for read_kind and read_children, since the arranging needs both the layout and the
  // items.
  if (auto* list = c->as<List>()) {
    for (int i = 0; i < list->child_count(); ++i)
      if (!list->item_at(i))
        report(index_path(f.path_of("children"), i), "a list's items must be buttons");
    list->arrange();
  }
  return c;
}

// Reads the fields that every kind shares. A field that is absent leaves the value the component
// was made with.
void ViewBuilder::read_common(Component& c, Fields& f) {
  if (auto name = f.string("name")) c.set_name(*name);
  if (auto rect = f.rect("rect", true)) c.set_rect(*rect);
  if (auto visible = f.boolean("visible")) c.set_visible(*visible);
  if (auto touchable = f.boolean("touchable")) c.set_touchable(*touchable);
  if (const Json* edges = f.array("bleed")) {
    static constexpr std::pair<std::string_view, Edge> kEdges[] = {
        {"left", Edge::left}, {"top", Edge::top}, {"right", Edge::right}, {"bottom", Edge::bottom}};
    // The edges are joined as flags, so "left" and "bottom" set both bits. An unknown word is
    // reported and the others still count; an empty array clears the edges, while a missing one
    // leaves them as they are.
    Edges bleed = 0;
    for (std::size_t i = 0; i < edges->size(); ++i) {
      const std::string path = index_path(f.path_of("bleed"), i);
      auto word = string_at((*edges)[i], path, f.report());
      if (!word) continue;
      const auto* edge = std::find_if(std::begin(kEdges), std::end(kEdges),
                                      [&](const auto& e) { return e.first == *word; });
      if (edge == std::end(kEdges))
        f.report()(path, fmt::format("\"{}\" is not one of: left, top, right, bottom", *word));
      else
        bleed |= static_cast<Edges>(edge->second);
    }
    c.set_bleed_edges(bleed);
  }
  if (auto alpha = f.number("alpha")) {
    // A value such as 1.5 is reported and not clamped; the component keeps the alpha it had.
    if (*alpha < 0 || *alpha > 1)
      f.report()(f.path_of("alpha"), "must be between 0 and 1");
    else
      c.set_alpha(static_cast<float>(*alpha));
  }
  if (auto scale = f.numbers("scale", 2)) c.set_scale({(*scale)[0], (*scale)[1]});
  // A style gives the look; the component's own look fields change it.
  if (auto style = f.string("style")) {
    // The style is copied, so the look fields read next change this component alone and not the
    // shared style.
    auto it = package_.styles.find(*style);
    if (it == package_.styles.end())
      f.report()(f.path_of("style"), fmt::format("unknown style \"{}\"", *style));
    else
      c.look() = it->second;
  }
  if (const Json* look = f.take("look")) {
    Fields lf(*look, f.path_of("look"), f.report());
    read_look(c.look(), lf);
    lf.finish();
  }
}

template <class SetText, class SetId>
void ViewBuilder::read_text(Fields& f, std::string_view text_key, std::string_view id_key,
                            SetText set_text, SetId set_id) {
  if (auto text = f.string(text_key)) set_text(*text);
  auto id = f.string(id_key);
  // An empty id counts as none and leaves the literal text in place.
  if (!id || id->empty()) return;
  // Stored before the lookup, so that View::apply can find the words in a later strings file even
  // when this one lacks them or there is none.
  set_id(*id);
  if (!strings_) return;
  if (const std::string* words = strings_->find(*id))
    set_text(*words);
  else
    f.report()(f.path_of(id_key), fmt::format("text id \"{}\" is not in the strings file", *id));
}

// An empty name passes as no icon. The check only reports: callers keep an unknown name all the
// same.
void ViewBuilder::check_icon(const std::string& name, const std::string& path,
                             const FileReport& report) {
  if (!name.empty() && !package_.icons.count(name))
    report(path, fmt::format("unknown icon \"{}\"", name));
}

// Reads the fields that belong to one kind. A plain component and a graph match no branch and have
// none.
void ViewBuilder::read_kind(Component& c, Fields& f) {
  const FileReport& r = f.report();
  if (auto* text = c.as<TextField>()) {
    read_text(
        f, "text", "text_id", [&](const std::string& s) { text->set_text(s); },
        [&](const std::string& s) { text->set_text_id(s); });
  } else if (auto* button = c.as<Button>()) {
    read_text(
        f, "title", "title_id", [&](const std::string& s) { button->set_title(s); },
        [&](const std::string& s) { button->set_title_id(s); });
    read_text(
        f, "selected_title", "selected_title_id",
        [&](const std::string& s) { button->set_selected_title(s); },
        [&](const std::string& s) { button->set_selected_title_id(s); });
    if (auto icon = f.string("icon")) {
      check_icon(*icon, f.path_of("icon"), r);
      button->set_icon(*icon);
    }
    if (auto selected = f.boolean("selected")) button->set_selected(*selected);
    if (auto mode = f.choice("mode", {"common", "toggle"}))
      button->set_mode(static_cast<ButtonMode>(*mode));
    // A button without the field takes the package's click sound. An empty string in the file is
    // kept, and click_chain then plays nothing.
    button->set_sound(f.string("sound").value_or(package_.click_sound));
    read_page_switches(*button, f);
  } else if (auto* image = c.as<Image>()) {
    if (auto icon = f.string("icon")) {
      check_icon(*icon, f.path_of("icon"), r);
      image->set_icon(*icon);
    }
  } else if (auto* loader = c.as<Loader>()) {
    if (auto url = f.string("url")) {
      check_icon(*url, f.path_of("url"), r);
      loader->set_url(*url);
    }
  } else if (auto* bar = c.as<ProgressBar>()) {
    if (auto max = f.number("max")) bar->set_max(*max);
    if (auto value = f.number("value")) bar->set_value(*value);
  } else if (auto* list = c.as<List>()) {
    auto columns = f.integer("columns").value_or(1);
    if (columns < 1) r(f.path_of("columns"), "must be at least 1");
    // The default has two entries, so both indexes below are valid when the field is absent.
    auto gap = f.numbers("gap", 2).value_or(std::vector<float>{0, 0});
    list->set_layout(columns, {gap[0], gap[1]});
    if (auto selection = f.choice("selection", {"none", "single"}))
      list->set_selection(static_cast<Selection>(*selection));
  } else if (auto* clip = c.as<MovieClip>()) {
    std::vector<std::string> frames;
    if (const Json* list = f.array("frames", true)) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        std::string at = index_path(f.path_of("frames"), i);
        // An entry that is not a string is left out, so the frames after it move down by one
        // index. An unknown icon is reported but keeps its place.
        if (auto name = string_at((*list)[i], at, r)) {
          check_icon(*name, at, r);
          frames.push_back(*name);
        }
      }
    }
    clip->set_frames(std::move(frames));
    if (auto interval = f.number("interval")) {
      // Zero or less is reported, and the clip keeps the interval it was made with.
      if (*interval <= 0)
        r(f.path_of("interval"), "must be above 0");
      else
        clip->set_interval(static_cast<float>(*interval));
    }
    if (auto playing = f.boolean("playing")) clip->set_playing(*playing);
    if (auto frame = f.integer("frame")) clip->set_frame(*frame);
  }
}

// Adds the component's controllers, each a named set of pages with one selected. One without a
// name or without a readable page is left out.
void ViewBuilder::read_controllers(Component& c, Fields& f) {
  const Json* list = f.array("controllers");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    Fields cf((*list)[i], index_path(f.path_of("controllers"), i), f.report());
    if (!cf.is_object()) continue;
    auto name = cf.string("name", true);
    std::vector<std::string> pages;
    if (const Json* page_list = cf.array("pages", true)) {
      // Gears and switches name pages by index, so a page skipped here shifts the ones after it.
      for (std::size_t p = 0; p < page_list->size(); ++p)
        if (auto page = string_at((*page_list)[p], index_path(cf.path_of("pages"), p), f.report()))
          pages.push_back(*page);
      if (page_list->empty()) f.report()(cf.path_of("pages"), "a controller needs a page");
    }
    int selected = cf.integer("selected").value_or(0);
    // With three pages, 0 to 2 are good and 3 is reported.
    if (!pages.empty() && (selected < 0 || selected >= static_cast<int>(pages.size())))
      f.report()(cf.path_of("selected"),
                 fmt::format("page {} is not one of the {} pages", selected, pages.size()));
    cf.finish();
    if (!name || pages.empty()) continue;
    // The first controller of a name stays; a second is reported and dropped.
    if (c.controller(*name)) {
      f.report()(cf.path_of("name"), fmt::format("a second controller \"{}\"", *name));
      continue;
    }
    c.add_controller(std::move(pages), *name, selected);
  }
}

// Returns the gears instead of queueing them, because the callers differ: component() puts them in
// gears_, while build() resolves a panel's gears straight away.
std::vector<ViewBuilder::PendingGear> ViewBuilder::read_gears(Component* on, Fields& f) {
  std::vector<PendingGear> out;
  const Json* list = f.array("gears");
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string path = index_path(f.path_of("gears"), i);
    Fields gf((*list)[i], path, f.report());
    if (!gf.is_object()) continue;
    auto controller = gf.string("controller", true);
    std::vector<int> pages;
    bool pages_ok = true;
    if (const Json* page_list = gf.array("pages", true)) {
      for (std::size_t p = 0; p < page_list->size(); ++p) {
        auto page = integer_at((*page_list)[p], index_path(gf.path_of("pages"), p), f.report());
        // One unreadable page drops the whole gear instead of leaving it with fewer pages than the
        // file lists.
        pages_ok &= page.has_value();
        if (page) pages.push_back(*page);
      }
    }
    gf.finish();
    if (controller && pages_ok) out.push_back({on, *controller, pages, {&f.report(), path}});
  }
  return out;
}

// Queues the button's page switches. The kept address of the button stays good, since handing over
// its unique_ptr does not move the button.
void ViewBuilder::read_page_switches(Button& b, Fields& f) {
  const Json* list = f.array("page_switches");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string path = index_path(f.path_of("page_switches"), i);
    Fields sf((*list)[i], path, f.report());
    if (!sf.is_object()) continue;
    auto controller = sf.string("controller", true);
    auto page = sf.integer("page", true);
    sf.finish();
    if (controller && page) switches_.push_back({&b, *controller, *page, {&f.report(), path}});
  }
}

// Reads the transitions and queues a target for each track. Component names below this one cannot
// be looked up yet, as the children are read afterwards.
void ViewBuilder::read_transitions(Component& c, Fields& f) {
  const Json* list = f.array("transitions");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string path = index_path(f.path_of("transitions"), i);
    Fields tf((*list)[i], path, f.report());
    if (!tf.is_object()) continue;
    auto name = tf.string("name", true);
    // A transition without a name is still read to the end, so that problems in its tracks are
    // reported too; it is dropped further down.
    auto transition = std::make_unique<Transition>(name.value_or(""));
    std::vector<std::pair<std::string, std::string>> targets;  // target path, track's path
    if (const Json* track_list = tf.array("tracks", true)) {
      for (std::size_t t = 0; t < track_list->size(); ++t) {
        Fields kf((*track_list)[t], index_path(tf.path_of("tracks"), t), f.report());
        if (auto track = read_track(kf)) {
          // add_track appends, and a target is noted for the same track right after, so entry t of
          // targets belongs to track t. A track that could not be read enters neither list.
          transition->add_track(std::move(*track));
          targets.emplace_back(kf.string("target").value_or(""), kf.path());
        }
        kf.finish();
      }
    }
    tf.finish();
    if (!name) continue;
    if (c.transition(*name)) {
      f.report()(tf.path_of("name"), fmt::format("a second transition \"{}\"", *name));
      continue;
    }
    // The targets are queued only now, after the checks for a name and a duplicate, so that none
    // of them points at a transition that was dropped.
    Transition& added = c.add_transition(std::move(transition));
    for (std::size_t t = 0; t < targets.size(); ++t)
      targets_.push_back({&added, t, &c, targets[t].first, {&f.report(), targets[t].second}});
  }
}

// Gives no track for JSON that is not an object or lacks a usable property. Otherwise a track
// comes back even without keys; Track::apply does nothing with such a track.
std::optional<Track> ViewBuilder::read_track(Fields& f) {
  if (!f.is_object()) return std::nullopt;
  auto property = f.choice("property", {"position", "alpha", "scale"});
  if (!property) {
    if (!f.has("property")) f.report()(f.path(), "needs the field \"property\"");
    return std::nullopt;
  }
  Track track;
  track.property = static_cast<Property>(*property);
  if (auto ease = f.choice("ease", {"linear", "quad_in", "quad_out"}))
    track.ease = static_cast<Ease>(*ease);
  const Json* keys = f.array("keys", true);
  if (!keys) return track;
  if (keys->empty()) f.report()(f.path_of("keys"), "a track needs a key");
  for (std::size_t k = 0; k < keys->size(); ++k) {
    Fields ef((*keys)[k], index_path(f.path_of("keys"), k), f.report());
    if (!ef.is_object()) continue;
    auto time = ef.number("time", true);
    if (time && *time < 0) f.report()(ef.path_of("time"), "must not be negative");
    std::optional<Vec2> value;
    // Alpha takes one number, stored in x: a value of 0.5 becomes {0.5, 0}. Position and scale
    // take a pair.
    if (track.property == Property::alpha) {
      if (auto a = ef.number("value", true)) value = Vec2{static_cast<float>(*a), 0};
    } else if (auto xy = ef.numbers("value", 2, true)) {
      value = Vec2{(*xy)[0], (*xy)[1]};
    }
    ef.finish();
    // A key with a bad time or value is left out and the rest are kept. Their order in the file is
    // free, as add_track sorts them by time.
    if (time && *time >= 0 && value) track.keys.push_back({static_cast<float>(*time), *value});
  }
  return track;
}

// Reads the children one level deeper, which is what the depth limit counts. A child that could
// not be built is skipped and its siblings are still added.
void ViewBuilder::read_children(Component& c, Fields& f, int depth) {
  const Json* list = f.array("children");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i)
    if (auto child =
            component((*list)[i], index_path(f.path_of("children"), i), f.report(), depth + 1))
      c.add_child(std::move(child));
}

// Looks for the controller from the given component upwards. Null means the problem is already
// reported, so callers just leave the reference out.
Controller* ViewBuilder::resolve(Component& from, const std::string& name, const Where& where) {
  Controller* c = from.find_controller(name);
  if (!c)
    where("/controller",
          fmt::format("unknown controller \"{}\" (none of that name on the component "
                      "or above it)",
                      name));
  return c;
}

// Pages count from 0: for a controller with three pages, 3 is refused and the message says "pages
// 0 to 2".
bool ViewBuilder::check_page(const Controller& c, int page, const std::string& path,
                             const FileReport& r) {
  if (page >= 0 && page < c.page_count()) return true;
  r(path, fmt::format("page {} is not a page of controller \"{}\" (pages 0 to {})", page, c.name(),
                      c.page_count() - 1));
  return false;
}

// Turns the queued names into pointers, now that parents and children are linked. A reference that
// fails is reported and left out, and the others are still resolved.
void ViewBuilder::resolve_pending() {
  for (PendingGear& g : gears_) {
    Controller* c = resolve(*g.on, g.controller, g.where);
    if (!c) continue;
    bool ok = true;
    // The &= calls check_page for each page even after a failure, so every bad one is reported.
    for (int page : g.pages) ok &= check_page(*c, page, g.where.path + "/pages", *g.where.report);
    if (ok) g.on->add_gear({c, g.pages});
  }
  for (PendingSwitch& s : switches_) {
    Controller* c = resolve(*s.on, s.controller, s.where);
    if (c && check_page(*c, s.page, s.where.path + "/page", *s.where.report))
      s.on->add_page_switch({c, s.page});
  }
  // Transition targets are paths of names from the transition's own component.
  for (PendingTarget& t : targets_) {
    // An empty path means the owner itself. For "panel/title" the first round steps to the child
    // "panel" and leaves "title"; the second finds no slash, takes all that is left and ends. A
    // name that is not found makes target null and stops the loop.
    Component* target = t.owner;
    std::string_view rest = t.target;
    while (target && !rest.empty()) {
      auto slash = rest.find('/');
      target = target->child(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    if (!target)
      t.where("/target",
              fmt::format("no component \"{}\" below \"{}\"", t.target, t.owner->name()));
    // Also called with null for a target that was not found; the track then does nothing but still
    // counts in the transition's duration.
    t.transition->set_target(t.track, target);
  }
}

// Compares only the children of one parent, then goes down, so the same name under different
// parents is fine. Unnamed children are ignored. The map's keys are views of the children's names,
// which do not change during the walk.
void ViewBuilder::check_sibling_names(const Component& c) {
  std::map<std::string_view, const Component*> seen;
  for (int i = 0; i < c.child_count(); ++i) {
    const Component* child = c.child_at(i);
    if (!child->name().empty() && !seen.emplace(child->name(), child).second) {
      // Children come from component(), which has recorded their places, so at() finds an entry.
      const Where& w = where_.at(child);
      w("/name", fmt::format("a second \"{}\" beside the first; a lookup by name "
                             "finds only the first",
                             child->name()));
    }
    check_sibling_names(*child);
  }
}

// Lists the moving parts parent first, in tree order, which is the order View::advance runs them
// in. The pointers are not owned, so they hold only while the components stay in the tree.
void ViewBuilder::collect(Component& c, View& view) {
  for (const auto& t : c.transitions()) view.transitions.push_back(t.get());
  if (auto* clip = c.as<MovieClip>()) view.clips.push_back(clip);
  if (auto* button = c.as<Button>()) view.buttons.push_back(button);
  for (int i = 0; i < c.child_count(); ++i) collect(*c.child_at(i), view);
}

}  // namespace

// The choice lists follow the order of their enums, since the index is cast: "ellipse" gives 1. A
// look that is not an object changes nothing.
void read_look(Look& look, Fields& f) {
  if (!f.is_object()) return;
  if (auto v = f.colour("fill")) look.fill = *v;
  if (auto v = f.colour("selected_fill")) look.selected_fill = *v;
  if (auto v = f.colour("muted_fill")) look.muted_fill = *v;
  if (auto v = f.colour("bar_fill")) look.bar_fill = *v;
  if (auto v = f.colour("border")) look.border = *v;
  if (auto v = f.number("border_width")) look.border_width = static_cast<float>(*v);
  if (auto v = f.number("radius")) look.radius = static_cast<float>(*v);
  if (auto v = f.choice("shape", {"rect", "ellipse"})) look.shape = static_cast<Shape>(*v);
  if (auto v = f.colour("text_colour")) look.text_colour = *v;
  if (auto v = f.colour("muted_text_colour")) look.muted_text_colour = *v;
  if (auto v = f.number("font_size")) {
    // 0 and 1000.5 are reported and 1000 is accepted; a refused size leaves the one from the style
    // or the default.
    if (*v <= 0 || *v > 1000)
      f.report()(f.path_of("font_size"), "must be above 0 and at most 1000");
    else
      look.font_size = static_cast<float>(*v);
  }
  if (auto v = f.choice("align", {"left", "center", "right"})) look.align = static_cast<Align>(*v);
  if (auto v = f.choice("valign", {"top", "middle", "bottom"}))
    look.valign = static_cast<VAlign>(*v);
  if (auto v = f.boolean("wrap")) look.wrap = *v;
  if (auto v = f.boolean("bold")) look.bold = *v;
  if (auto v = f.choice("icon_at", {"left", "top", "fill"}))
    look.icon_at = static_cast<IconPlacement>(*v);
  if (auto v = f.rect("icon_rect")) look.icon_rect = *v;
  if (auto v = f.rect("text_rect")) look.text_rect = *v;
}

// The builder lives until build returns, which is as long as the queued places need its reports.
// The finished view keeps no pointer to it.
std::unique_ptr<View> build_view(const ViewSource& source, const PackageSources& package,
                                 const Strings* strings, Problems* problems) {
  return ViewBuilder(package, strings, problems).build(source);
}

}  // namespace platform::ui
