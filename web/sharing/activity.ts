// The sentence each entry of a shared list's activity reads as.
import { t } from '../i18n';
import type { Activity } from '../model';
import { listWithAnd } from '../model';

/** Who the reader is, and how members' ids read as names. */
export interface ActivityPeople {
  me: string | null;
  nameOf(userId: string): string | null;
}

const FIELD_KEYS: Readonly<Record<string, string>> = {
  title: 'activity.fieldTitle',
  notes: 'activity.fieldNotes',
  date: 'activity.fieldDate',
  deadline: 'activity.fieldDeadline',
  priority: 'activity.fieldPriority',
  repeat: 'activity.fieldRepeat',
  reminders: 'activity.fieldReminders',
  estimate: 'activity.fieldEstimate',
  tags: 'activity.fieldTags',
  subtasks: 'activity.fieldSubtasks',
  target: 'activity.fieldTarget',
  progress: 'activity.fieldProgress',
  list: 'activity.fieldList',
  order: 'activity.fieldOrder',
  after: 'activity.fieldAfter',
};

const FIELDS_SHOWN = 3;

function fieldsText(fields: readonly string[]): string | null {
  const names = fields.filter((f) => Object.hasOwn(FIELD_KEYS, f)).map((f) => t(FIELD_KEYS[f]!));
  if (names.length === 0) return null;
  if (names.length <= FIELDS_SHOWN) return listWithAnd(names);
  return t('activity.fieldsAndMore', { fields: names.slice(0, FIELDS_SHOWN).join(', '), count: names.length - FIELDS_SHOWN });
}

const viewerRole = (detail: string | null) => (detail ?? '').endsWith(':viewer');

/** What happened, without who did it. */
function whatText(entry: Activity, people: ActivityPeople): string {
  const title = entry.title || t('common.untitled');
  const name = entry.title;
  switch (entry.kind) {
    case 'member.invited':
      return t(viewerRole(entry.detail) ? 'activity.invitedToView' : 'activity.invited', { name });
    case 'member.joined':
      return t('activity.joined');
    case 'member.left':
      return t('activity.left');
    case 'member.removed':
      return t('activity.removed', { name });
    case 'member.role':
      return t(viewerRole(entry.detail) ? 'activity.madeViewOnly' : 'activity.letEdit', { name });
    case 'task.added':
      return t('activity.added', { title });
    case 'task.moved_in':
      return t('activity.movedIn', { title });
    case 'task.completed':
      return t('activity.completed', { title });
    case 'task.reopened':
      return t('activity.reopened', { title });
    case 'task.deleted':
      return t('activity.deleted', { title });
    case 'task.assigned':
      if (!entry.detail) return t('activity.unassigned', { title });
      if (entry.detail === people.me) return t('activity.assignedToYou', { title });
      return t('activity.assignedTo', { title, name: people.nameOf(entry.detail) ?? t('common.someone') });
    case 'comment.added':
      return entry.detail ? t('activity.commentedOn', { title, comment: entry.detail }) : t('activity.commented', { title });
    case 'list.renamed':
      return t('activity.renamed', { title });
    case 'task.edited': {
      const fields = fieldsText(entry.fields);
      return fields ? t('activity.changed', { fields, title }) : t('activity.edited', { title });
    }
  }
  return t('activity.edited', { title });
}

/** One row of the activity: "{who} {what}". */
export function describeActivity(entry: Activity, people: ActivityPeople): string {
  const subject = entry.kind === 'member.joined' ? entry.detail : entry.actorId;
  let who: string;
  if (subject && subject === people.me) who = t('activity.you');
  else who = (subject && people.nameOf(subject)) || (entry.kind === 'member.joined' && entry.title) || t('common.someone');
  return t('activity.row', { who, what: whatText(entry, people) });
}
