bengal> happy: Ahh, sea air! This suits me far better. See how the wind plays about my shoulders. [at tavern-port; stand bengal>]
- You are here again? -> CS_C3_PT_Bengal_Bengal
- Queen Slime -> CS_C3_PT_Bengal_QSlime
- Spider King -> CS_C3_PT_Bengal_Spider
- Skeleton King -> CS_C3_PT_Bengal_Skeleton
