import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Add tasks by e-mail',
  'inbox.summary': 'Forward a mail to your private address and it becomes a task on your devices. It is sealed to your key the moment it arrives.',
  'inbox.turnOn': 'Turn on',
  'inbox.offHint': 'You get an address of your own; only your devices can read what is sent to it.',
  'inbox.needsKeys': 'Unlock your encryption key on this device first.',
  'inbox.turnOnTitle': 'Turn on the e-mail inbox?',
  'inbox.turnOnConfirm': 'Mail sent to your address waits on the service, sealed, until one of your devices turns it into a task.',
  'inbox.copy': 'Copy',
  'inbox.copied': 'Copied',
  'inbox.landsIn': 'Tasks land in',
  'inbox.inboxList': 'Inbox',
  'inbox.howItWorks':
    "The subject becomes the task and is read like typed text, so dates, tags and lists work. The mail's text goes into the notes. Up to {perTask} attachments of {size} each, {perDay} mails a day.",
  'inbox.privacy': 'The service cannot read your mail: it is sealed to your key on arrival. Mail that no device picks up is deleted after {days} days.',
  'inbox.regenerate': 'New address',
  'inbox.regenerateConfirm': 'Make a new address? The old one stops working at once.',
  'inbox.turnOff': 'Turn off',
  'inbox.turnOffConfirm': 'Turn off the e-mail inbox? Mail sent to the address will no longer arrive.',
  'inbox.turnOffConfirmPending': { one: 'Turn off the e-mail inbox? {n} mail still waits and will be lost.', other: 'Turn off the e-mail inbox? {n} mails still wait and will be lost.' },
  'inbox.failed': 'That did not work. Try again later.',
  'inbox.noSubject': '(no subject)',
  'inbox.fromLine': 'From: {from}',
  'inbox.taskAddedFromEmail': 'Task added from e-mail: {title}',
  'inbox.open': 'Open',
  'inbox.address': 'Your inbox address',
} satisfies TranslationTable;
