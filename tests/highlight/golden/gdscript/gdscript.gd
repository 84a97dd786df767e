extends CharacterBody2D
class_name Player

signal health_changed(new_value: int)

@export var speed: float = 300.0
@onready var sprite := $AnimatedSprite2D
const JUMP := -400.5e0
enum State { IDLE, RUN = 2 }

## Moves the player each physics frame.
func _physics_process(delta: float) -> void:
	var direction := Input.get_axis(&"move_left", &"move_right")
	if direction and not is_on_floor():
		velocity.x = direction * speed
	else:
		velocity.x = move_toward(velocity.x, 0, speed)
	print("pos: %s\n" % position, 'done')
	await get_tree().create_timer(0x10).timeout
	var path := ^"Enemies/Boss"
	match state:
		State.IDLE:
			pass
	"""A doc string
	over lines"""
	emit_signal("health_changed", 100)
	var quoted = """say \""" twice"""
