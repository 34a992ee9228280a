mari>: Granny used to say there's a whole ancient city south of town, buried under the sand. Streets and teapots and everything. [at tavern-desert; stand mari>; inR d]
mari>: I suppose that's where we're going. It would be, wouldn't it?
mari> sad: You don't think there'll be ghosts? Only, I've checked, and I don't have anything that works on ghosts.
