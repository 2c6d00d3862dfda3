#include "room/TheRoom.h"

TheRoom::TheRoom() = default;
TheRoom::~TheRoom() = default;
