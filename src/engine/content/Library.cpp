/*
 * Turns names and fields written in content into parsed documents, template prototypes and assets,
 * and caches all three. Loading an asset finds its definition, collects the chain of assets it is
 * `like`, picks a class, and then reads the fields from the farthest ancestor down to the asset
 * itself. The document cache has a mutex, since files may be parsed ahead on other threads; the
 * prototype and asset maps have none. The free functions at the end go through the one Library
 * system, so they share these caches.
 */
#include "engine/content/Library.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ranges>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".yaml";
// ClassOf and Ancestry deal with these keys; they are handed to the field table because they are
// not fields of the asset's class.
constexpr std::array<std::string_view, 2> kAssetKeys{"class", "like"};

std::string Read(const Library& library, const std::string& path) {
    const std::optional<std::string> place = library.Locate(path);
    std::optional<std::string> bytes = place ? files::Read(*place) : std::nullopt;
    if (!bytes) throw ContentError(path + ": there is no such content file");
    return std::move(*bytes);
}

// The class that the asset or the nearest of its ancestors names.
const ClassInfo& ClassOf(const AssetKind& kind, const std::vector<Node>& ancestry) {
    for (const Node& fields : ancestry) {
        const Node* name = fields.Find("class");
        if (!name) continue;
        const ClassInfo* type = Engine::Current().Classes().Find(name->Text());
        // A kind judges instances rather than classes, so one is created just for this test and
        // dropped at the end of the expression.
        if (!type || !kind.accepts(*type->create())) name->Expected("a registered kind of " + TypeName(kind.type));
        return *type;
    }
    // The front is the asset itself, which Ancestry puts there first, so the error points at the
    // asset and not at something it is like.
    if (!kind.defaultClass) ancestry.front().Fail("expected a `class` that is a kind of " + TypeName(kind.type));
    return *kind.defaultClass;
}

}  // namespace

Library::Library() : _folders(Platform::Current().Info().contentFolders) {}

std::optional<std::string> Library::Locate(const std::string& path) const {
    const fs::path relative(path);
    // Compares whole path components: "a/../b" is refused, while a file called "a..b" is not.
    if (std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; })) {
        return std::nullopt;
    }
    // The folders are tried in order, so a file in an earlier one hides a file with the same path
    // in a later one.
    for (const std::string& folder : _folders) {
        std::string place = fmt::format("{}/{}", folder, path);
        std::error_code ignored;
        if (fs::is_regular_file(place, ignored)) return place;
    }
    return std::nullopt;
}

Node Library::Document(const std::string& path) {
    std::unique_lock lock(_documentsMutex);
    // Marked even when the document is cached already, because ForgetUnread goes by reads and not
    // by parses.
    _readDocuments.insert(path);
    if (const auto found = _documents.find(path); found != _documents.end()) return found->second;
    // Reading and parsing happen without the lock, so that a slow file does not hold up other
    // threads. Two threads may therefore parse the same file; try_emplace keeps whichever arrives
    // first, and both callers get that one.
    lock.unlock();
    const Node document = Node::Parse(Read(*this, path), path);
    lock.lock();
    return _documents.try_emplace(path, document).first->second;
}

void Library::Prefetch(const std::string& path) {
    std::set<std::string> seen;
    PrefetchFile(path, seen);
}

void Library::ForgetUnread() {
    // Assets are looked up in their files whenever content names them, so those files stay.
    const auto isForgettable = [this](const auto& document) {
        // A scene read before one call survives it but loses its mark; if nobody reads it again,
        // the next call drops it. Nodes already handed out share ownership of their data and stay
        // valid. This runs under the lock taken below.
        const std::string& path = document.first;
        return (path.starts_with("scenes/") || path.starts_with("templates/")) && !_readDocuments.contains(path);
    };
    const std::scoped_lock lock(_documentsMutex);
    std::erase_if(_documents, isForgettable);
    _readDocuments.clear();
}

void Library::PrefetchFile(const std::string& path, std::set<std::string>& seen) {
    // Recording the path before descending ends the recursion when templates use each other, and
    // visits a template used many times only once.
    if (seen.insert(path).second) PrefetchUses(Document(path), seen);
}

void Library::PrefetchUses(const Node& node, std::set<std::string>& seen) {
    if (node.IsList()) {
        for (const Node& item : node.Items()) PrefetchUses(item, seen);
    } else if (node.IsMap()) {
        const Node* use = node.Find("use");
        // A `use` that is not a text, or whose template has no file, is passed over here;
        // TreeBuilder reports it with its place when the scene is built.
        if (use && use->IsScalar() && Locate(TemplateFile(use->Text()))) PrefetchFile(TemplateFile(use->Text()), seen);
        for (const Node::Entry& entry : node.Entries()) PrefetchUses(entry.value, seen);
    }
}

const Object& Library::Prototype(const std::string& name) {
    // References into a std::map survive later insertions, so the slot stays valid while the
    // template is built. If the build throws, the slot stays empty and the next call tries again.
    Ref<Object>& prototype = _prototypes[name];
    if (!prototype) prototype = TreeBuilder::BuildTemplate(name);
    return *prototype;
}

std::optional<Library::Definition> Library::FindDefinition(const AssetKind& kind, const std::string& name) {
    // With folder "materials" and name "walls/brick", this looks for "materials/walls/brick.yaml"
    // first and then for the entry "brick" in "materials/walls.yaml". The key always contains a
    // slash, the one after the folder, so a name without one, such as "brick", falls back to
    // "materials.yaml".
    const std::string key = fmt::format("{}/{}", kind.folder, name);
    const std::string ownFile = key + std::string(kExtension);
    if (Locate(ownFile)) return Definition{name, key, Document(ownFile)};

    const std::size_t slash = key.rfind('/');
    const std::string sharedFile = key.substr(0, slash) + std::string(kExtension);
    if (!Locate(sharedFile)) return std::nullopt;
    // The entry outlives the temporary Node because the document cache holds the same tree.
    const Node* entry = Document(sharedFile).Find(std::string_view(key).substr(slash + 1));
    return entry ? std::optional(Definition{name, key, *entry}) : std::nullopt;
}

Library::Definition Library::Define(const AssetKind& kind, const Node& nameOrFields) {
    if (!nameOrFields.IsScalar()) {
        // Equal assets written in several places are one asset, unless they name their own file's entries.
        const std::string text = nameOrFields.Dump();
        // Dump writes a text as its length, a quote and the text, so "./brick" appears as
        // "7'./brick" and this finds texts that start with "./". Such a name means different
        // things in different files, so the file becomes part of the key.
        const std::string file = text.find("'./") == std::string::npos ? "" : nameOrFields.File();
        return {"", fmt::format("{} {} {}", kind.type.name(), file, text), nameOrFields};
    }

    std::string name = nameOrFields.Text();
    const std::string& file = nameOrFields.File();
    if (name.starts_with("./") && file.starts_with(kind.folder) && file.ends_with(kExtension)) {
        const std::size_t start = kind.folder.size();
        // In "materials/walls.yaml", "./brick" becomes "/walls" + "/brick", and without its first
        // slash "walls/brick". In "materials.yaml" the middle part is empty and the result is
        // "brick".
        name = (file.substr(start, file.size() - kExtension.size() - start) + name.substr(1)).substr(1);
    }
    std::optional<Definition> definition = FindDefinition(kind, name);
    if (!definition) nameOrFields.Expected(fmt::format("the name of a {} in {}/", TypeName(kind.type), kind.folder));
    return std::move(*definition);
}

// The asset's own fields, then those of the asset it is `like`, and so on.
std::vector<Node> Library::Ancestry(const AssetKind& kind, const Node& fields) {
    constexpr std::size_t kMostAncestors = 16;
    std::vector<Node> ancestry{fields};
    while (const Node* like = ancestry.back().Find("like")) {
        // A loop is noticed only by its length: the asset and 16 ancestors are accepted, and one
        // more `like` fails.
        if (ancestry.size() > kMostAncestors) like->Fail("this asset is like itself");
        ancestry.push_back(Define(kind, *like).fields);
    }
    return ancestry;
}

Asset& Library::Load(const AssetKind& kind, const Node& nameOrFields) {
    return Load(kind, Define(kind, nameOrFields));
}

Asset& Library::Load(const AssetKind& kind, const std::string& name) {
    // The game asks for some assets every frame: those must not cost a look at the disk.
    const auto known = _assetsByKey.find(fmt::format("{}/{}", kind.folder, name));
    // The slot may exist and be empty, after a load that failed before its asset was made. A
    // mismatch of kind also falls through to the full path, which reports it with the place of the
    // definition.
    if (known != _assetsByKey.end() && known->second && kind.accepts(*known->second)) return *known->second;

    const std::optional<Definition> definition = FindDefinition(kind, name);
    if (!definition)
        throw ContentError(fmt::format("There is no {} named \"{}\" in {}/", TypeName(kind.type), name, kind.folder));
    return Load(kind, *definition);
}

Asset& Library::Load(const AssetKind& kind, const Definition& definition) {
    // Reading the fields can load further assets and add to this map, which leaves the reference
    // valid.
    Ref<Asset>& known = _assetsByKey[definition.key];
    if (known) {
        if (!kind.accepts(*known))
            definition.fields.Fail("this is used as a " + TypeName(kind.type) + " but is not one");
        return *known;
    }

    const std::vector<Node> ancestry = Ancestry(kind, definition.fields);
    const ClassInfo& type = ClassOf(kind, ancestry);
    // The vector owns the asset, while the map only refers to it. The cast relies on ClassOf,
    // which returns a class whose instance the kind accepted, or else the kind's default.
    Asset& asset = *_assets.emplace_back(static_cast<Asset*>(type.create().release()));
    asset._name = definition.name;
    known = asset;  // before its fields are read, so that they can lead back to it
    try {
        const Described described = type.describe(asset);
        // Farthest ancestor first, so that nearer fields overwrite inherited ones: if the base
        // gives a size of 1 and the asset 2, it ends with 2.
        for (const Node& fields : std::views::reverse(ancestry)) {
            described.table->Read(described.address, fields, Reader(), kAssetKeys);
        }
        asset.OnLoaded();
    } catch (const std::invalid_argument& problem) {
        // The object stays in _assets, since others loaded meanwhile may refer to it. An
        // invalid_argument carries no place, so Fail adds the file and line; a ContentError has
        // them already and passes through the other handler unchanged.
        asset.Expire();
        definition.fields.Fail(problem.what());
    } catch (...) {
        asset.Expire();
        throw;
    }
    return asset;
}

Asset& LoadAsset(const AssetKind& kind, const std::string& name) {
    return GetSystem<Library>().Load(kind, name);
}

Asset& LoadAsset(const AssetKind& kind, const Node& nameOrFields) {
    return GetSystem<Library>().Load(kind, nameOrFields);
}

namespace content {

std::optional<std::string> Locate(const std::string& path) {
    return GetSystem<Library>().Locate(path);
}

std::string ReadFile(const std::string& path) {
    return Read(GetSystem<Library>(), path);
}

Node Document(const std::string& path) {
    return GetSystem<Library>().Document(path);
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    // The set sorts the names and lists a file found under several roots once.
    std::set<std::string> names;
    for (const std::string& root : GetSystem<Library>().Folders()) {
        const fs::path base = fs::path(root) / folder;
        std::error_code missing;
        // With the error code, a root that lacks this folder gives an empty range instead of an
        // exception.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(base, missing)) {
            // The extension is compared with its dot, as in ".yaml". Names are relative to the
            // folder: "scenes/caves/one.yaml" is listed for "scenes" as "caves/one".
            if (file.path().extension() == extension)
                names.insert(file.path().lexically_relative(base).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace content
}  // namespace engine
