#pragma once
// The find game's adverts: declared with the application's advertising front, which provides
// it (app/adverts_service.h).
#include "app/adverts_service.h"
