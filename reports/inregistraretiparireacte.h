#pragma once

// The batch printing opened by the firm list ("&Tipareste si exporta acte").
void inregistreazaTiparireActe();
