bengal>: The Mummy King once ruled the city that lies beneath these sands. A wicked man. He taxed shade. [at tavern-desert; stand bengal>; inR d]
bengal>: At last his people rose up, wrapped him as a present, and gave him to one another until he died.
bengal>: Now he walks again, and wants revenge. Whatever you do, don't say "You shouldn't have."
