// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Activity } from '../model';
import { describeActivity } from './activity';

const ME = 'u_me';
const people = { me: ME, nameOf: (id: string) => ({ u_ann: 'Ann', u_bob: 'Bob' })[id] ?? null };

function entry(kind: Activity['kind'], fields: Partial<Activity> = {}): Activity {
  return { id: 'act1', shareId: 'share1', taskId: null, actorId: 'u_ann', kind, title: 'Milk', fields: [], detail: null, createdAt: 1, updatedAt: 1, deleted: false, ...fields } as Activity;
}

describe('describeActivity', () => {
  it.each<[string, Activity, string]>([
    ['an invitation', entry('member.invited', { title: 'bob@example.com', detail: 'u_bob:editor' }), 'Ann invited bob@example.com'],
    ['an invitation to view', entry('member.invited', { title: 'bob@example.com', detail: 'bob@example.com:viewer' }), 'Ann invited bob@example.com to view'],
    ['a join reads as the member who joined', entry('member.joined', { title: 'Bob', detail: 'u_bob', actorId: 'u_ann' }), 'Bob joined the list'],
    ['a join of someone no longer listed reads as its title', entry('member.joined', { title: 'zed@example.com', detail: 'u_zed' }), 'zed@example.com joined the list'],
    ['my own join', entry('member.joined', { detail: ME }), 'You joined the list'],
    ['leaving', entry('member.left', { actorId: 'u_bob' }), 'Bob left the list'],
    ['a removal', entry('member.removed', { title: 'Bob', detail: 'u_bob' }), 'Ann removed Bob from the list'],
    ['a role made view-only', entry('member.role', { title: 'Bob', detail: 'u_bob:viewer' }), 'Ann made Bob view-only'],
    ['a role made editor', entry('member.role', { title: 'Bob', detail: 'u_bob:editor' }), 'Ann let Bob edit'],
    ['an added task by me', entry('task.added', { actorId: ME }), 'You added “Milk”'],
    ['a task moved in', entry('task.moved_in'), 'Ann moved “Milk” into the list'],
    ['a completion', entry('task.completed'), 'Ann completed “Milk”'],
    ['a reopening', entry('task.reopened'), 'Ann reopened “Milk”'],
    ['a deletion of an untitled task', entry('task.deleted', { title: '' }), 'Ann deleted “Untitled”'],
    ['an unassignment', entry('task.assigned'), 'Ann unassigned “Milk”'],
    ['an assignment to me', entry('task.assigned', { detail: ME }), 'Ann assigned “Milk” to you'],
    ['an assignment to a member', entry('task.assigned', { detail: 'u_bob' }), 'Ann assigned “Milk” to Bob'],
    ['an assignment to someone unknown', entry('task.assigned', { detail: 'u_zed' }), 'Ann assigned “Milk” to Someone'],
    ['a comment', entry('comment.added', { detail: 'the oat one' }), 'Ann commented on “Milk”: the oat one'],
    ['a comment without text', entry('comment.added'), 'Ann commented on “Milk”'],
    ['a rename', entry('list.renamed', { title: 'Shop' }), 'Ann renamed the list to “Shop”'],
    ['an edit without fields', entry('task.edited'), 'Ann edited “Milk”'],
    ['an edit of two fields', entry('task.edited', { fields: ['title', 'date'] }), 'Ann changed title and date of “Milk”'],
    ['an edit of five fields', entry('task.edited', { fields: ['notes', 'tags', 'priority', 'repeat', 'order'] }), 'Ann changed notes, tags, priority and 2 more of “Milk”'],
    ['an unknown actor', entry('task.added', { actorId: 'u_zed' }), 'Someone added “Milk”'],
  ])('%s', (_, activity, text) => {
    expect(describeActivity(activity, people)).toBe(text);
  });
});
