// The start-up states, in the order in which they run.
#pragma once

#include "frame/startup/startup_state.h"

namespace kivo {

class InitializeAppStartupState final : public AbstractStartupState {
  void Run() override;
};

// On a first run this waits for the player's consent.
class InitializeAppServicesStartupState final : public AbstractStartupState {
  void Run() override;
};

class InitializeGameServicesStartupState final : public AbstractStartupState {
  void Run() override;
};

class LoadUISceneStartupState final : public AbstractStartupState {
  void Run() override;
};

class LoadConfigDataStartupState final : public AbstractStartupState {
  void Run() override;
};

// Makes sure that every world's records can be read, although they are loaded later or never.
class LoadSaveDataStartupState final : public AbstractStartupState {
  void Run() override;
};

class LoadPlayerDataStartupState final : public AbstractStartupState {
  void Run() override;
};

class LoadWorldDataStartupState final : public AbstractStartupState {
  void Run() override;
};

// Ends the machine from inside its work, and only then allows saving.
class StartGameStartupState final : public AbstractStartupState {
  void Run() override;
};

// Starts over with the app services.
class FailedStartupState final : public AbstractStartupState {
  void Run() override;
};

}  // namespace kivo
