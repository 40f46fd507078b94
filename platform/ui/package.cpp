/*
 * Reads a package's manifest and the files it names into shared sources, from which component
 * trees are built on demand. load_package() has a PackageReader fill the sources, builds each view
 * once to check it, and only then hands them to the Package, which reads them as const. Copies of
 * a Package share the same sources. Reading goes on past a problem where it can, so one load can
 * report many; a manifest that cannot be read or parsed, or is not an object, ends the reading
 * with empty sources.
 */
#include "platform/ui/package.hpp"

#include <fmt/format.h>

#include <functional>

#include "platform/engine/resources.hpp"
#include "platform/ui/package_sources.hpp"

namespace platform::ui {

// Starts with empty sources, so that the accessors can read through the pointer before anything is
// loaded.
Package::Package() : sources_(std::make_shared<PackageSources>()) {}

Vec2 Package::design_size() const {
  return sources_->design_size;
}
const std::string& Package::main_view() const {
  return sources_->main_view;
}
const std::string& Package::click_sound() const {
  return sources_->click_sound;
}
const IconSet& Package::icons() const {
  return sources_->icons;
}

const Icon* Package::icon(std::string_view name) const {
  auto it = sources_->icons.find(name);
  return it == sources_->icons.end() ? nullptr : &it->second;
}

bool Package::has_view(std::string_view name) const {
  for (const ViewSource& v : sources_->views)
    if (v.name == name) return true;
  return false;
}

std::vector<std::string> Package::view_names() const {
  std::vector<std::string> names;
  for (const ViewSource& v : sources_->views) names.push_back(v.name);
  return names;
}

std::unique_ptr<View> Package::instantiate(std::string_view name, const Strings* strings,
                                           Problems* problems) const {
  for (const ViewSource& v : sources_->views)
    if (v.name == name) return build_view(v, *sources_, strings, problems);
  return nullptr;
}

namespace {

class PackageReader {
 public:
  PackageReader(const engine::ResourceStore& store, Problems& problems)
      : store_(store), problems_(problems) {}

  void read(std::string_view manifest, PackageSources& out);

 private:
  // The parsed file at a path beside the manifest; a file that cannot be read is a problem of
  // the one that names it.
  std::optional<SourceFile> file(const std::string& name, const FileReport& named_by,
                                 const std::string& place);
  // The parsed files that a list of file names in the field names.
  std::vector<SourceFile> files(Fields& f, std::string_view key);
  using EntryReader = std::function<void(const std::string& name, const Json& value,
                                         const std::string& place, const FileReport& report)>;
  // Each entry of the file's object of named entries under the key.
  void each_entry(const SourceFile& source, std::string_view key, const EntryReader& read);
  void read_icons(const SourceFile& source, IconSet& icons);
  void read_styles(const SourceFile& source, std::map<std::string, Look, std::less<>>& styles);
  std::optional<IconShape> read_shape(Fields& f);

  const engine::ResourceStore& store_;
  Problems& problems_;
  std::string folder_;
  std::size_t bytes_read_ = 0;
};

// What one package may read in all, a file named many times counting each time, so that a
// manifest cannot make the package far larger than its files.
constexpr std::size_t kMaxPackageBytes = 32u << 20;

std::optional<SourceFile> PackageReader::file(const std::string& name, const FileReport& named_by,
                                              const std::string& place) {
  std::string path = folder_ + name;
  std::string error;
  auto text = store_.try_load_text(path, &error);
  if (!text) {
    named_by(place, fmt::format("cannot read \"{}\": {}", path, error));
    return std::nullopt;
  }
  // Counted once loaded and before parsing. The total never goes down, so after the limit is
  // passed every further file is refused too; a total of exactly 33554432 bytes is still allowed.
  bytes_read_ += text->size();
  if (bytes_read_ > kMaxPackageBytes) {
    named_by(place, fmt::format("\"{}\" takes the package's files past {} bytes in all", path,
                                kMaxPackageBytes));
    return std::nullopt;
  }
  // From here on the problems are the file's own, and are reported under its path and not the
  // naming file's.
  FileReport report(path, &problems_);
  auto json = parse_json(*text, report);
  if (!json) return std::nullopt;
  return SourceFile{path, std::move(*json)};
}

std::vector<SourceFile> PackageReader::files(Fields& f, std::string_view key) {
  std::vector<SourceFile> out;
  const Json* names = f.array(key);
  // A bad entry is skipped and the rest are kept in order; the place uses the index in the list,
  // not in the result. An absent list runs no rounds.
  for (std::size_t i = 0; names && i < names->size(); ++i) {
    std::string place = fmt::format("{}/{}", f.path_of(key), i);
    if (auto name = string_at((*names)[i], place, f.report()))
      if (auto source = file(*name, f.report(), place)) out.push_back(std::move(*source));
  }
  return out;
}

void PackageReader::read(std::string_view manifest, PackageSources& out) {
  std::string manifest_path(manifest);
  auto slash = manifest_path.rfind('/');
  // File names are looked up beside the manifest: "UI/package" gives the folder "UI/", and a name
  // without a slash gives none.
  folder_ = slash == std::string::npos ? "" : manifest_path.substr(0, slash + 1);

  std::string error;
  auto resolved = store_.resolve(manifest, &error);
  if (!resolved) {
    problems_.push_back({manifest_path, "", "cannot read the UI package: " + error});
    return;
  }
  // Problems show the name of the file that was found, which can be fuller than the one asked for:
  // "UI/package" found as "package.json" shows as "UI/package.json".
  std::string shown = folder_ + resolved->filename().string();
  auto text = store_.try_load_text(manifest, &error);
  FileReport report(shown, &problems_);
  if (!text) {
    report("", "cannot read the UI package: " + error);
    return;
  }
  auto json = parse_json(*text, report);
  if (!json) return;

  Fields f(*json, "", report);
  if (!f.is_object()) return;
  // Taken only so that finish() accepts it; the value is not used.
  f.take("comment");
  if (auto size = f.numbers("design_size", 2, true)) {
    if ((*size)[0] <= 0 || (*size)[1] <= 0)
      report(f.path_of("design_size"), "must be above 0");
    else
      out.design_size = {(*size)[0], (*size)[1]};
  }
  out.main_view = f.string("main_view", true).value_or("");
  out.click_sound = f.string("click_sound").value_or("");
  // Icons and styles of several files gather in one set each, so names must be unique across the
  // files.
  for (auto& source : files(f, "icons")) read_icons(source, out.icons);
  for (auto& source : files(f, "styles")) read_styles(source, out.styles);
  if (const Json* views = f.array("views", true)) {
    for (std::size_t i = 0; i < views->size(); ++i) {
      Fields vf((*views)[i], fmt::format("{}/{}", f.path_of("views"), i), report);
      if (!vf.is_object()) continue;
      // The whole entry is read before it can be skipped, so that a missing name does not hide
      // unknown fields or problems in its files. A view needs a name and a readable root; a panel
      // file that fails is just left out.
      auto name = vf.string("name", true);
      auto root = vf.string("root", true);
      ViewSource view;
      view.name = name.value_or("");
      view.panels = files(vf, "panels");
      std::optional<SourceFile> root_file;
      if (root) root_file = file(*root, report, vf.path_of("root"));
      vf.finish();
      if (!name || !root_file) continue;
      bool twice = false;
      for (const ViewSource& other : out.views) twice |= other.name == *name;
      if (twice) {
        report(vf.path_of("name"), fmt::format("a second view \"{}\"", *name));
        continue;
      }
      view.root = std::move(*root_file);
      out.views.push_back(std::move(view));
    }
  }
  f.finish();

  // Only views that were kept count, so a main view dropped above is reported here as well. An
  // empty name is passed over, a missing field having been reported already.
  bool main_found = false;
  for (const ViewSource& v : out.views) main_found |= v.name == out.main_view;
  if (!out.main_view.empty() && !main_found)
    report("/main_view", fmt::format("no view \"{}\" in the package", out.main_view));
}

void PackageReader::each_entry(const SourceFile& source, std::string_view key,
                               const EntryReader& read) {
  FileReport report(source.file, &problems_);
  Fields f(source.json, "", report);
  f.take("comment");
  const Json* all = f.take(key, true);
  f.finish();
  if (!all) return;
  if (!all->is_object()) {
    report(f.path_of(key), "must be an object of names, not " + json_type(*all));
    return;
  }
  for (const auto& [name, value] : all->items())
    read(name, value, f.path_of(key) + "/" + name, report);
}

void PackageReader::read_icons(const SourceFile& source, IconSet& icons) {
  each_entry(source, "icons",
             [&](const std::string& name, const Json& shapes, const std::string& place,
                 const FileReport& report) {
               if (!shapes.is_array()) {
                 report(place, "an icon is an array of shapes, not " + json_type(shapes));
                 return;
               }
               Icon icon;
               for (std::size_t i = 0; i < shapes.size(); ++i) {
                 Fields sf(shapes[i], fmt::format("{}/{}", place, i), report);
                 if (auto shape = read_shape(sf)) icon.shapes.push_back(std::move(*shape));
                 // Also runs for a refused shape, so its unknown fields are reported; the icon
                 // keeps its other shapes.
                 sf.finish();
               }
               // emplace() leaves an existing entry alone, so the first icon of a name wins.
               if (!icons.emplace(name, std::move(icon)).second)
                 report(place, fmt::format("a second icon \"{}\"", name));
             });
}

void PackageReader::read_styles(const SourceFile& source,
                                std::map<std::string, Look, std::less<>>& styles) {
  each_entry(source, "styles",
             [&](const std::string& name, const Json& fields, const std::string& place,
                 const FileReport& report) {
               Fields lf(fields, place, report);
               Look look;
               read_look(look, lf);
               // Must follow read_look(), which takes the fields it knows; what is left is
               // unknown.
               lf.finish();
               if (!styles.emplace(name, look).second)
                 report(place, fmt::format("a second style \"{}\"", name));
             });
}

std::optional<IconShape> PackageReader::read_shape(Fields& f) {
  if (!f.is_object()) return std::nullopt;
  IconShape shape;
  auto kind = f.choice("shape", {"rect", "ellipse", "star", "triangle", "text"});
  // choice() has no required flag, so absence is reported here. has() keeps a value that choice()
  // has already refused from being reported a second time.
  if (!kind && !f.has("shape")) f.report()(f.path(), "needs the field \"shape\"");
  auto box = f.rect("box", true);
  auto colour = f.colour("colour");
  if (!colour && !f.has("colour")) f.report()(f.path(), "needs the field \"colour\"");
  shape.radius = static_cast<float>(f.number("radius").value_or(0));
  // The cast relies on the words standing in the order of Direction: "left" is index 2, as is
  // Direction::left. The shape words above follow IconShapeKind the same way.
  if (auto direction = f.choice("direction", {"up", "down", "left", "right"}))
    shape.direction = static_cast<Direction>(*direction);
  shape.text = f.string("text").value_or("");
  if (kind == static_cast<int>(IconShapeKind::text) && shape.text.empty())
    f.report()(f.path(), "a text shape needs a \"text\"");
  // The fields have all been read by now, so one pass reports every problem of the shape. Kind,
  // box and colour have no fallback, while radius, direction and text do.
  if (!kind || !box || !colour) return std::nullopt;
  shape.kind = static_cast<IconShapeKind>(*kind);
  shape.box = *box;
  shape.colour = *colour;
  return shape;
}

}  // namespace

PackageLoad load_package(const engine::ResourceStore& store, std::string_view manifest,
                         const Strings* strings) {
  PackageLoad out;
  auto sources = std::make_shared<PackageSources>();
  // read() fills the sources completely before the first view is built, so views are checked
  // against the whole package.
  PackageReader(store, out.problems).read(manifest, *sources);
  // Building every view once finds what only the whole tree shows: unknown controllers,
  // transition targets, icons, text ids.
  for (const ViewSource& view : sources->views) build_view(view, *sources, strings, &out.problems);
  out.package.sources_ = std::move(sources);
  return out;
}

}  // namespace platform::ui
