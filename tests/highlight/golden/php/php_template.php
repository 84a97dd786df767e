<!DOCTYPE html>
<ul class="notes">
<?php foreach ($notes as $note): ?>
  <li><a href="<?= htmlspecialchars($note->url) ?>"><?= $note->title ?></a></li>
<?php endforeach; ?>
</ul>
