princess>: She came to ask where she might find the Wind Guardian. She came by the secret passage, which only the family knows. [at castle-hall; stand princess>; inR d]
princess>: We had hardly begun to talk. I had so many questions, and I wasted the time on tea.
princess>: Then Rita herself broke into my quarters, and took her.
princess>: Perhaps the witch sensed a Guardian's blood in the room, and did not stop to wonder how much of it there was.
princess> sad: {lina}, she calls herself now. It suits her. Do bring her back.
