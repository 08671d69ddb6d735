/// Opens the server channel, brings the player's data into the stores when the login asks for it, and at
/// the end of the run lets the saves finish.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "net/client/signals.h"
#include "net/client/worker_result.h"
#include "net/sign_in.h"

namespace quorix {

class Text;

class LoadLocalServerData : public Component, public BootstrapSignals {
public:
    static inline Handle<LoadLocalServerData> dataInstance;
    /// Throws when the start-up scene has not been loaded.
    static LoadLocalServerData& Instance() { return *dataInstance; }

    /// Shown once the data is ready. It carries the watchers that need a loaded player.
    Handle<GameObject> emptyObj;
    Handle<Text> testTxt;
    /// Real seconds between two attempts of a failed read.
    float everyDataLoadTimeCd = 3;
    float serverInitCdTime = 7;
    float serverInitCdTimer = 0;

    static bool GetServerInitResult() { return serverInitIsSuccess; }
    static void SetServerInitResult(bool ready) { serverInitIsSuccess = ready; }

    static void RequestService(const std::string& addressIP, const std::string& port);
    /// Starts the sign-in, which ends by closing the loading overlay and opening the start screen, or
    /// a dialog that says why the game must quit. Does nothing before the server is ready, during a sign-in
    /// and after one.
    void ConfirmRequestService();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void OpenChannelWhenPossible();
    void FinishSignIn(const SignInOutcome& outcome);
    static void ParsingLoadData(const PlayerTexts& texts);
    void EnterGame();

    bool startInitServer = false;
    WorkerResult<SignInOutcome> dataIsOver;
};

}  // namespace quorix
