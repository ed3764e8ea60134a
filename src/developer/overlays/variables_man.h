#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace Vostrel {

class VariablesMan;

// A named tunable of a developer's scene, kept in "Variables.txt" of the data folder.
class ReferenceVariable : public std::enable_shared_from_this<ReferenceVariable> {
public:
    std::string _Key;
    float _Value = 0;
    FIELDS(_Key, _Value);

    // Takes the file's value when the variable is shared, as the list keeps it by that share.
    void Init(const std::string& key);
    const std::string& GetKey() const { return _Key; }
    // These refuse to work before Init.
    int GetInt() const;
    float GetFloat() const;
    void Set(float value);
    float GetFloat_Force() const { return _Value; }
    bool IsInited() const { return inited; }

private:
    void CheckInited() const;

    bool inited = false;
};

// The tunables, and the panel of text fields that edits them.
class VariablesMan {
public:
    static std::string Filepath();
    static constexpr const char* Filepath_Resource = "RuntimeData/Variables";
    static std::string Filepath_Resource_FullIO();

    // Gives the file's value to the variable and keeps the variable in the list in place of the file's entry.
    static std::shared_ptr<ReferenceVariable> GetData(const std::shared_ptr<ReferenceVariable>& variable);
    static void CheckAndLoadFromFile();
    static void Show();
    static void SaveFromCanvas();
    // Forgets the list, so that the file is read again.
    static void Forget();

    static inline std::optional<std::vector<std::shared_ptr<ReferenceVariable>>> fileVariables;
    static inline Ref<Node> canvas;
    static inline const engine::FreshStart::Keep atLaunch{fileVariables, canvas};
};

// Key and value pairs of a project file for editor-side switches.
class EditorDataMan : public Component {
    COMPONENT(EditorDataMan, Component);

public:
    struct Data {
        std::string key;
        std::string value;
        FIELDS(key, value);
        bool BoolValue() const;
    };

    static std::string PATH();
    static void Read();
    void Write() const;
    static const Data* Get(const std::string& key);
    static bool IsTrue(const std::string& key);
    static void Forget() { dataFromFile.reset(); }

    std::vector<Data> list;
    static inline std::optional<std::vector<Data>> dataFromFile;
    static inline const engine::FreshStart::Keep atLaunch{dataFromFile};
};

}  // namespace Vostrel
