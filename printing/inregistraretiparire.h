#pragma once

// The printouts of documents (invoice, receipt) and the printing socket, registered at start-up.
void inregistreazaTiparire();
