#include "framework/services/auth/user_extension.h"

#include "framework/core/text_rules.h"

namespace Lattice::MasterServer {

std::string UserExtension::AccountKeyOf(const IPeer& peer) {
    const auto* user = peer.GetExtension<UserExtension>();
    return user && !user->AccountData.IsGuest ? TextRules::Fold(user->Username()) : "";
}

}  // namespace Lattice::MasterServer
