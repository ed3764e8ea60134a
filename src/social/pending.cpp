// Mail, invites, friends and profiles are not built yet: they stay locked, and nothing is fetched or due.




