// The file of server addresses, kept enciphered as it was downloaded, which overrides the built-in addresses.

#include "app/boot/game_manager.h"
#include "data/cipher/encrypt_utils.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/remote/firebase_controller.h"
#include "engine/io/files.h"
#include "engine/net/http.h"
#include "server/api/api_constants.h"
#include "server/api/api_server_cfg.h"

namespace {

constexpr int kHttpOk = 200;

std::string FilePath() {
    return Files::DataPath(GameManager::SERVER_CONFIG_FILE_NAME);
}

// Nothing for a text that does not decipher to a record of addresses.
std::optional<APIServerCfg> ReadServerFile(std::string_view enciphered) {
    try {
        const Json json = Json::Parse(EncryptUtils::DecryptStringDefault(enciphered));
        if (!json.IsObject()) return std::nullopt;
        return FromJson<APIServerCfg>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Before the tables are loaded, the table's built-in value.
std::string ServerFileAddress() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    if (config && config->tableGlobal) return config->tableGlobal->server_config_file;
    return TableGlobal().server_config_file;
}

}  // namespace

void GameManager::ParseRemoteServerFile() {
    try {
        const std::optional<std::string> text = Files::TryRead(FilePath());
        if (!text || text->empty()) return;
        const std::optional<APIServerCfg> record = ReadServerFile(*text);
        const Ref<FirebaseController> firebase = FirebaseController::Instance();
        if (!record || !firebase) return;
        firebase->apiServerCfg = std::make_shared<APIServerCfg>(*record);
        APIConstants::InitAPIServerCfg();
    } catch (const std::exception&) {
        // The request layer keeps the addresses that it has.
    }
}

void GameManager::FetchRemoteServerFile() {
    const std::string address = ServerFileAddress();
    if (address.empty()) return;
    HttpRequest::Get(address)
        .Header("Accept", "application/json")
        .Timeout(APIConstants::DEFAULT_TIME_OUT)
        .Send([](const HttpRequest& reply) {
            if (!reply.Succeeded() || reply.Status() != kHttpOk || reply.Body().empty()) return;
            try {
                Files::Write(FilePath(), reply.Body());
            } catch (const IoError& error) {
                return Log::Warning(error.what());
            }
            ParseRemoteServerFile();
        });
}
