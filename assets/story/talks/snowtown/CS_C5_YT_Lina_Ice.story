lina>: Next stop, the ice fort. East of town, I think. My map's frozen shut. [at tavern-fireside; stand lina>; inR d]
lina>: Rita's bound to be mixed up in it. Wherever monsters pop up, there she is, like a wasp at a picnic.
lina>: Let's just not get lost. It's all white out there, and I don't want to be found in spring looking surprised.
