mari>: I had a picture book about the forests south of here. Trees as far as you could see! I coloured them in orange. I didn't know. [at tavern-port; stand mari>; inR d]
mari> sad: I hope their guardian's all right. It must be awful, looking after something that can't run away.
