# Ariea, after the Seraph: what Zozizu and Carl were doing in there.
[at other-world; intro; music musCutNormal]
zozizu> happy: WOOOO! THROUGH THE HOLE! WHERE IS THE BAD GUY? WHERE IS THE DARK? WHY IS THE GRASS PINK? [voice v_p_woo2]
carl>: Oof. I don't think this is the Dargons' world. We must have taken a wrong turning in the portal.
zozizu<: ZOZIZU DOES NOT TURN. THE PORTAL TURNED.
carl>: I'm sure it did. It's rather pretty, though. That cloud has a waterfall coming out of it. Upwards.
zozizu< angry: NO TIME FOR CLOUDS! TAIL BOY IS FIGHTING! WE MUST HURRY!
carl>: Quite right. Only, have a look back through there first. Do you notice anything?
zozizu<: TAIL BOY IS JUMPING.
carl>: Yes.
zozizu< shocked: ...HE IS STILL JUMPING. IT IS THE SAME JUMP.
carl>: I think time goes differently here. It's in no hurry at all. We could spend a week, and he'd hardly have landed.
zozizu<: EXPLAIN IT WITH HAMMERS.
carl>: Well, suppose you swing one hammer out there. In here, you'd have time to swing a thousand.
zozizu< shocked: A THOUSAND HAMMERS.
carl>: Or it may be the other way round, and we'll be days late. I was never very good at this sort of thing.
zozizu< happy: NO. ZOZIZU LIKES THE FIRST ONE.
carl> happy: Then we'll go with that. Now, the back of the portal must be somewhere about. That's the part we have to close.
zozizu<: IT COULD BE BEHIND THAT MOUNTAIN. OR THAT OTHER MOUNTAIN, WITH THE LEGS.
carl>: We had better try both. There's no need to run, for once. We might even stroll.
zozizu<: WHAT IS STROLL?
carl>: It's like charging, but you look at things. And halfway along, you sit down and have a scone.
zozizu<: ...CARL. YOU ARE ZOZIZU'S SECOND BEST FRIEND.
carl> happy: After Hammer? I'm honoured. Shall we?
zozizu< happy: WOOOO! STROLLLLLLL! [voice v_p_woo2]
[outro]
