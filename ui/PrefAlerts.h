#pragma once
// Sends the settings store's messages and questions to the alert service.
namespace Pref {

// Installs the settings store's message and question sinks; called once at
// start-up, before the settings load.
void UseAlertService();

}  // namespace Pref
