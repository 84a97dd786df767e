# Only admins may delete
package httpapi.authz

import future.keywords.if
import future.keywords.in

default allow := false

allow if {
    input.method == "GET"
    some role in data.roles[input.user]
    role != `guest`
}

allow if {
    input.method == "DELETE"
    is_admin(input.user)
    count(input.path) > 2
}

is_admin(user) if data.admins[user] == true
