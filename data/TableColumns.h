#pragma once

// The position of every column in its table, in the order the schema creates them. Readers of
// "SELECT *" take the columns by these positions.

// Role, People and Category.
namespace NamedItemColumn {
enum : int { ID, Name, Priority, Note };
}

namespace SubcategoryColumn {
enum : int { ID, Name, Priority, Parent, Note };
}

namespace TimeRegisterColumn {
enum : int {
    ID,
    Description,
    OccurTime,
    Duration,
    People,
    Category,
    Subcategory,
    Status,
    Note,
    Importance,
    Urgency
};
}

namespace RoleTimeColumn {
enum : int { ID, Role, TimeRegister };
}

namespace AutonumberColumn {
enum : int { TableName, LastID };
}
