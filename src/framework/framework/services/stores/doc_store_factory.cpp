/*
 * Ties the opening of the account and profile stores to the start of a server. Waking finds the
 * server and subscribes; the start opens both files and registers each under its interface. An
 * exception from either file becomes a failed start.
 */
#include "framework/services/stores/doc_store_factory.h"

#include "framework/services/nexa_server.h"
#include "framework/services/stores/auth_db_dst.h"
#include "framework/services/stores/profiles_database.h"

namespace Lattice::MasterServer {

void DocStoreFactory::OnWake() {
    if (!Server) Server = Object().GetInParent<ServerBehaviour>();
    if (!Server) {
        return Logs::Error(
            "Database Factory server is not set. Make sure db factory is a child of ServerBehaviour, or that the "
            "Server property is set");
    }
    Server->Started.Add(*this, &DocStoreFactory::OnServerStarted);
    // A server that is already running may have raised its event before the subscription, so the
    // handler is called directly.
    if (Server->IsRunning()) OnServerStarted();
}

void DocStoreFactory::OnServerStarted() {
    auto& accessors = Nexa::Server().DbAccessors;
    try {
        accessors.SetAccessor<IAuthDatabase>(std::make_shared<AuthDbDst>(Folder / "auth.db"));
        accessors.SetAccessor<IProfilesDatabase>(std::make_shared<ProfilesDatabaseDst>(Folder / "profiles.db"));
    } catch (const std::exception& error) {
        Logs::Error(
            "The databases could not be opened. A file that is damaged or in an older format cannot be read: restore "
            "it "
            "from a backup, or delete it to start with an empty one");
        // SqliteFile puts the file's path in its messages, so this text tells which of the two
        // failed.
        Server->FailStart(error.what());
    }
}

}  // namespace Lattice::MasterServer
