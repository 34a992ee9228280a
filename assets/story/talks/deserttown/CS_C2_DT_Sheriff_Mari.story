sheriff> happy: {mari}? That's my little girl, and my junior sheriff. The hat was her mother's. She'll grow into it. [at tavern-desert; stand sheriff>; inR d]
sheriff>: Don't let the waterworks fool you. She's about the finest shot in the territory. She just says sorry to the target after.
d< happy: I do that too!
sheriff> sad: She never had many friends. The other kids played tag, and she sat out in the shed, taking the clock apart.
sheriff> happy: So I'm right glad she found you. First time I ever heard her talk to something that wasn't ticking.
