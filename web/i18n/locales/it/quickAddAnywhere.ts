import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Aggiungi un’attività…',
  'quickAddAnywhere.footer': 'Invio per aggiungere, Esc per chiudere',
  'quickAddAnywhere.group': 'Tastiera',
  'quickAddAnywhere.setting': 'Aggiungi attività da qualsiasi punto',
  'quickAddAnywhere.hint': 'Premi {keys} in qualsiasi app per aggiungere un’attività senza aprire Quorvane.',
  'quickAddAnywhere.wayland': 'Wayland non permette alle app di usare scorciatoie globali. Aggiungine una nelle impostazioni della tastiera del desktop che esegua questo comando:',
  'quickAddAnywhere.keys': 'Scorciatoia',
  'quickAddAnywhere.recording': 'Premi i nuovi tasti…',
  'quickAddAnywhere.change': 'Cambia',
  'quickAddAnywhere.useDefault': 'Usa {keys}',
  'quickAddAnywhere.recordingHintPc': 'Premi i tasti che vuoi, per esempio Ctrl+Alt+N. Esc annulla.',
  'quickAddAnywhere.reserved': '{keys} è riservato al sistema. Scegli altri tasti.',
  'quickAddAnywhere.needsModifierPc': 'Usa due tasti modificatori con un tasto, per esempio Ctrl+Alt+N, oppure Ctrl con Spazio.',
  'quickAddAnywhere.unsupported': 'Quel tasto non può far parte della scorciatoia. Prova una lettera, un numero o Spazio.',
  'quickAddAnywhere.taken': '{keys} è già usato da un’altra app. Scegli altri tasti.',
  'quickAddAnywhere.systemMac': 'Il sistema non ha consentito questa scorciatoia. Scegli altri tasti.',
  'quickAddAnywhere.failed': 'Quorvane non è riuscito a usare {keys} come scorciatoia. Scegli altri tasti.',
  'quickAddAnywhere.command': 'Comando che apre l’aggiunta rapida',
  'quickAddAnywhere.copy': 'Copia',
  'quickAddAnywhere.copied': 'Copiato',
} satisfies TranslationTable;
