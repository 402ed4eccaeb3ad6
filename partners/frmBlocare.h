#pragma once

class BlocareEditare;

// Before an editor saves: when a renewal of its lock failed, another workstation may have taken the
// record meanwhile, and the operator is told so (the save then goes on).
void avertizeazaBlocareExpirata(const BlocareEditare& blocare);
