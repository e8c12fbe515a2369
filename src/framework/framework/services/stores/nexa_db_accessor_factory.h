#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "framework/core/logging/logs.h"
#include "framework/core/type_name.h"

namespace Lattice::MasterServer {

/// The master's stores by their interface, so that no module knows the database behind them.
class NexaDbAccessorFactory {
public:
    template <class T>
    void SetAccessor(std::shared_ptr<std::type_identity_t<T>> accessor) {
        if (!accessors.insert_or_assign(typeid(T), std::move(accessor)).second) {
            Logs::Warn("Database accessor of type " + TypeName(typeid(T)) + " was overwriten");
        }
    }

    /// Null when there is none.
    template <class T>
    std::shared_ptr<T> GetAccessor() const {
        const auto found = accessors.find(typeid(T));
        return found == accessors.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> accessors;
};

}  // namespace Lattice::MasterServer
