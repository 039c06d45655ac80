import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Taak toevoegen…',
  'quickAddAnywhere.footer': 'Enter om toe te voegen, Esc om te sluiten',
  'quickAddAnywhere.group': 'Toetsenbord',
  'quickAddAnywhere.setting': 'Overal een taak toevoegen',
  'quickAddAnywhere.hint': 'Druk in elke app op {keys} om een taak toe te voegen zonder Quorvane te openen.',
  'quickAddAnywhere.wayland': 'Onder Wayland mag geen app een globale sneltoets nemen. Voeg er een toe in de toetsenbordinstellingen van je bureaublad die deze opdracht uitvoert:',
  'quickAddAnywhere.keys': 'Sneltoets',
  'quickAddAnywhere.recording': 'Druk op de nieuwe toetsen…',
  'quickAddAnywhere.change': 'Wijzigen',
  'quickAddAnywhere.useDefault': '{keys} gebruiken',
  'quickAddAnywhere.recordingHintPc': 'Druk op de toetsen die je wilt, bijvoorbeeld Ctrl+Alt+N. Esc annuleert.',
  'quickAddAnywhere.reserved': '{keys} is van het systeem. Kies andere toetsen.',
  'quickAddAnywhere.needsModifierPc': 'Gebruik twee modificatietoetsen met een toets, bijvoorbeeld Ctrl+Alt+N, of Ctrl met Spatie.',
  'quickAddAnywhere.unsupported': 'Die toets kan geen deel van de sneltoets zijn. Probeer een letter, een cijfer of Spatie.',
  'quickAddAnywhere.taken': '{keys} wordt al door een andere app gebruikt. Kies andere toetsen.',
  'quickAddAnywhere.systemMac': 'Het systeem stond deze sneltoets niet toe. Kies andere toetsen.',
  'quickAddAnywhere.failed': 'Quorvane kon {keys} niet als sneltoets nemen. Kies andere toetsen.',
  'quickAddAnywhere.command': 'Opdracht die snel toevoegen opent',
  'quickAddAnywhere.copy': 'Kopiëren',
  'quickAddAnywhere.copied': 'Gekopieerd',
} satisfies TranslationTable;
