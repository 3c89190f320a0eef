// Pet creation rows.
#include "server/lib/pet_creations.h"

namespace server {

// Keeps two separate rows per account, one counting creation reports and one holding the uploaded
// look. Both upserts need account to be unique in their table: on a conflict a report updates its
// row, while a look is left as it was first stored.
void PetCreationStore::Report(std::string_view account, std::int64_t now) {
  db_.Execute(
      "INSERT INTO pet_creations(account, first_reported_at, last_reported_at) VALUES(?, ?, ?) "
      "ON CONFLICT(account) DO UPDATE SET last_reported_at = excluded.last_reported_at, reports = reports + "
      "1",
      {std::string(account), now, now});
  // COALESCE keeps a time that is already set, so a later report does not move it.
  db_.Execute("UPDATE accounts SET pet_created_time = COALESCE(pet_created_time, ?) WHERE name = ?",
              {now, std::string(account)});
}

std::optional<PetCreation> PetCreationStore::Find(std::string_view account) const {
  auto row =
      db_.QueryOne("SELECT first_reported_at, last_reported_at, reports FROM pet_creations WHERE account = ?",
                   {std::string(account)});
  if (!row) return std::nullopt;
  return PetCreation{IntegerOf((*row)[0]), IntegerOf((*row)[1]), IntegerOf((*row)[2])};
}

bool PetCreationStore::StoreLook(std::string_view account, std::string_view look, std::string_view petName,
                                 std::int64_t now) {
  // RETURNING yields a row only when the insert happened, so an empty result means a look was
  // already there, with no separate check beforehand.
  const auto inserted = db_.Query(
      "INSERT INTO pet_looks(account, look, pet_name, stored_at) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(account) DO NOTHING RETURNING account",
      {std::string(account), std::string(look), std::string(petName), now});
  return !inserted.empty();
}

std::optional<std::string> PetCreationStore::Look(std::string_view account) const {
  auto row = db_.QueryOne("SELECT look FROM pet_looks WHERE account = ?", {std::string(account)});
  if (!row) return std::nullopt;
  return TextOf((*row)[0]);
}

}  // namespace server
