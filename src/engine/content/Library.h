#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <typeindex>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/core/System.h"
#include "engine/scene/Object.h"

namespace engine {

// Everything that has been read from the content folders: parsed files, the templates' prototypes, and assets.
// Each is made once, on first use.
class Library : public System {
public:
    Library();

    static std::string TemplateFile(const std::string& name) { return "templates/" + name + ".yaml"; }

    // These three may be called from any thread.
    std::optional<std::string> Locate(const std::string& path) const;
    Node Document(const std::string& path);
    // Parses a file and the templates it uses. Mistakes are left for whoever reads the files to report.
    void Prefetch(const std::string& path);
    // Lets go of the scenes and templates that nobody has read since the last call, so that those of levels left
    // long ago do not pile up. The next scene that uses one parses it again, on another thread like the rest.
    void ForgetUnread();

    const Object& Prototype(const std::string& name);
    Asset& Load(const AssetKind& kind, const Node& nameOrFields);
    Asset& Load(const AssetKind& kind, const std::string& name);

    const std::vector<std::string>& Folders() const { return _folders; }

private:
    // Where an asset is written, and its fields.
    struct Definition {
        std::string name;
        std::string key;
        Node fields;
    };

    void PrefetchFile(const std::string& path, std::set<std::string>& seen);
    void PrefetchUses(const Node& node, std::set<std::string>& seen);

    std::optional<Definition> FindDefinition(const AssetKind& kind, const std::string& name);
    Definition Define(const AssetKind& kind, const Node& nameOrFields);
    std::vector<Node> Ancestry(const AssetKind& kind, const Node& fields);
    Asset& Load(const AssetKind& kind, const Definition& definition);

    std::vector<std::string> _folders;
    std::mutex _documentsMutex;
    std::map<std::string, Node> _documents;
    std::set<std::string> _readDocuments;  // since the last ForgetUnread
    std::map<std::string, Ref<Object>> _prototypes;
    std::map<std::string, Ref<Asset>> _assetsByKey;
    std::vector<std::unique_ptr<Asset>> _assets;
};

}  // namespace engine
