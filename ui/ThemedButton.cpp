#include "ui/ThemedButton.h"

void ThemedButton::Push() {
  if (isEnabled()) emit Action();
}
