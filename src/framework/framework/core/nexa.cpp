/*
 * Builds the framework's hub at its first use and routes the static calls of Nexa to it. The
 * accessors go through TheHub, which starts logging and then returns the one shared set of
 * arguments, connection, security and events. The Create functions for loggers and sockets also
 * start logging first, so they work before the hub exists.
 */
#include "framework/core/nexa.h"

#include "engine/platform/application.h"
#include "framework/core/security/guid.h"
#include "framework/core/timing/l_timer.h"
#include "framework/core/transport/client_socket_ws.h"
#include "framework/core/transport/server_socket_ws.h"

namespace Lattice::MasterServer {
namespace {

void StartLogging() {
    // The check keeps a setup that the program made earlier, and stops repeated calls from adding
    // the appender again.
    if (!LogManager::IsInitialized) LogManager::Initialize({LogAppenders::ConsoleAppenderWithNames}, LogLevel::All);
}

struct Hub {
    NexaArgs args{Application::arguments};
    // Declared before security, which is built with a reference to it and is destroyed first.
    std::unique_ptr<IClientSocket> connection = Nexa::Create::ClientSocket();
    NexaSecurity security{*connection};
    EventsChannel events{"default", true};
};

Hub& TheHub() {
    StartLogging();
    static Hub hub;
    return hub;
}

}  // namespace

IClientSocket& Nexa::Connection() { return *TheHub().connection; }

NexaSecurity& Nexa::Security() { return TheHub().security; }

EventsChannel& Nexa::Events() { return TheHub().events; }

NexaArgs& Nexa::Args() { return TheHub().args; }

void Nexa::Connect(const std::string& ip, int port) { Connection().Connect(ip, port); }

void Nexa::WhenConnected(std::function<void(IClientSocket&)> callback, Seconds timeout) {
    Connection().WaitConnection(std::move(callback), timeout);
}

bool Nexa::ShowDialog(DialogBoxData dialog) { return Events().Fire(EventNames::ShowDialogBox, std::move(dialog)); }

std::shared_ptr<EventsChannel::Promise> Nexa::ShowLoading(std::string text) {
    return Events().FireWithPromise(EventNames::ShowLoading, std::move(text));
}

LxLogger& Nexa::Create::Logger(const std::string& name) {
    StartLogging();
    return LogManager::GetLogger(name);
}

LxLogger& Nexa::Create::Logger(const std::string& name, LogLevel level) {
    auto& logger = Logger(name);
    // Loggers are shared by name, so this changes the level for everyone who holds this one.
    logger.LogLevel = level;
    return logger;
}

std::unique_ptr<IClientSocket> Nexa::Create::ClientSocket() {
    StartLogging();
    return Advanced::ClientSocketFactory ? Advanced::ClientSocketFactory() : std::make_unique<ClientSocketWs>();
}

std::unique_ptr<IServerSocket> Nexa::Create::ServerSocket() {
    StartLogging();
    return Advanced::ServerSocketFactory ? Advanced::ServerSocketFactory() : std::make_unique<ServerSocketWs>();
}

void Nexa::NexaLogController::SetGlobalLogLevel(LogLevel level) {
    StartLogging();  // Started later, it would reset the level.
    LogManager::GlobalLogLevel = level;
}

std::string Nexa::Helper::CreateRandomString(int length) {
    // Tested before the cast, where -1 would become a huge size and return the whole text. A
    // length beyond the text also returns all of it.
    if (length < 0) throw std::out_of_range("length cannot be less than zero.");
    return Guid::NewGuid().ToString().substr(0, static_cast<std::size_t>(length));
}

void Nexa::Concurrency::RunOnMainThread(std::function<void()> action) {
    LTimer::ExecuteOnMainThread(std::move(action));
}

}  // namespace Lattice::MasterServer
